#include "core/FollowUp.h"

#include <optional>
#include <stdexcept>
#include <tuple>

#include "core/FollowUpColour.h"
#include "core/FollowUpDecision.h"
#include "core/FollowUpPicture.h"
#include "core/PlateSizes.h"

namespace core {

namespace {

// Every tenth trial, from the first on, is a catch trial.
constexpr int CatchEvery = 10;
// Share of the gamut a catch trial's step takes.
constexpr double CatchShare = 0.6;
// The follow-up stops once it has this many answers and the finding is settled
// (FindingSettled), or with two missed catch trials.
constexpr int FewestTrials = 40;
constexpr int SettledLookedAtEvery = 5;
// At the 40th trial, each of the finding's decisions has to be clear of its limit by this
// (natural log); at the 90th, by nothing.
constexpr double SettledFromLogMargin = 1.5;

double CatchStep() {
    static const double step = CatchShare * GamutLimit(CatchDirection());
    return step;
}

// The order of the measured tasks within each block of trials between catch trials.
std::uint64_t BlockOrder(std::uint64_t seed, int block) {
    TrialDraws draws(seed, -1 - block);
    return draws.Next();
}

}  // namespace

FollowUp::FollowUp(std::uint64_t seed, int pictureSize)
    : seed_(seed),
      pictureSize_(pictureSize),
      thresholds_{ThresholdEstimator(GamutLimit(StepDirection(ConfusionLine::Protan))),
                  ThresholdEstimator(GamutLimit(StepDirection(ConfusionLine::Deutan))),
                  ThresholdEstimator(GamutLimit(StepDirection(ConfusionLine::Tritan)))} {
    if (pictureSize < 32) throw std::invalid_argument("a follow-up picture needs 32 pixels");
}

void FollowUp::CombineWithPlates(const Readings& plateReadings) {
    if (!plateReadings.empty() && plateReadings.size() != static_cast<std::size_t>(PlateCount)) {
        throw std::invalid_argument("one reading per plate is needed");
    }
    plateLogs_ = PlateLogLikelihoods(plateReadings);
    settled_ = Settled();
}

FollowUp::Task FollowUp::TaskOf(int trialNumber) const {
    if ((trialNumber - 1) % CatchEvery == 0) return {Measure::Catch};
    // The measured trials before this one, catch trials left out.
    const int measured = trialNumber - 1 - ((trialNumber - 1) / CatchEvery + 1);
    const int block = measured / static_cast<int>(BlockTasks.size());
    std::array<Task, BlockTasks.size()> order = BlockTasks;
    std::uint64_t draw = BlockOrder(seed_, block);
    for (int i = static_cast<int>(order.size()) - 1; i > 0; --i) {
        std::swap(order[static_cast<std::size_t>(i)],
                  order[static_cast<std::size_t>(draw % static_cast<std::uint64_t>(i + 1))]);
        draw /= static_cast<std::uint64_t>(i + 1);
    }
    return order[static_cast<std::size_t>(measured) % order.size()];
}

ThresholdEstimator& FollowUp::EstimatorOf(ConfusionLine line) {
    return thresholds_[static_cast<std::size_t>(line)];
}

const ThresholdEstimator& FollowUp::EstimatorOf(ConfusionLine line) const {
    return thresholds_[static_cast<std::size_t>(line)];
}

FollowUp::Plan FollowUp::PlanOf(int trialNumber) const {
    Plan plan;
    plan.task = TaskOf(trialNumber);
    plan.gap = GapOf(seed_, trialNumber);
    switch (plan.task.measure) {
        case Measure::Catch:
            plan.step = CatchStep();
            break;
        case Measure::Brightness:
            plan.stimulus = brightness_.NextStimulus();
            std::tie(plan.redLit, plan.greenLit) = brightness_.LitOf(plan.stimulus);
            break;
        case Measure::Threshold: {
            const ThresholdEstimator& estimator = EstimatorOf(plan.task.line);
            plan.stimulus = estimator.NextStimulus();
            plan.step = estimator.StepOf(plan.stimulus);
            break;
        }
    }
    return plan;
}

void FollowUp::Record(const Plan& plan, int code) {
    if (plan.task.measure == Measure::Brightness) {
        const std::optional<BrightnessPatch> patch = PatchOfAnswer(code);
        if (!patch) throw std::invalid_argument("a brightness trial takes 1 (red) or 2 (green)");
        brightness_.Record(plan.stimulus, *patch == BrightnessPatch::Red);
    } else {
        const std::optional<GapSide> side = GapSideOfAnswer(code);
        if (!side && code != CannotSeeAnswer) {
            throw std::invalid_argument("a ring trial takes -1 (cannot see) or 0 to 3");
        }
        const bool found = side == plan.gap;
        if (plan.task.measure == Measure::Catch) {
            catchMisses_ += found ? 0 : 1;
        } else {
            EstimatorOf(plan.task.line).Record(plan.stimulus, found);
        }
    }
    answers_.push_back(code);
    settled_ = Settled();
}

bool FollowUp::Settled() const {
    if (catchMisses_ >= MissedCatchesUnreliable) return true;
    const int answered = static_cast<int>(answers_.size());
    // Looked at after every block of trials only: it takes a while to work out.
    if (answered < FewestTrials || answered % SettledLookedAtEvery != 0) return false;
    // The margin asked for shrinks as the trials run out: near a band's edge or between two
    // types, more trials would change little.
    const double margin = SettledFromLogMargin * (MostFollowUpTrials - answered) /
                          static_cast<double>(MostFollowUpTrials - FewestTrials);
    return FindingSettled(Evidence(), margin);
}

bool FollowUp::Finished() const {
    return static_cast<int>(answers_.size()) >= MostFollowUpTrials || settled_;
}

FollowUpTrial FollowUp::Next() {
    if (Finished()) throw std::logic_error("the follow-up is finished");
    if (awaiting_) throw std::logic_error("the last trial awaits its answer");
    const int number = static_cast<int>(answers_.size()) + 1;
    const Plan plan = PlanOf(number);
    FollowUpTrial trial;
    if (plan.task.measure == Measure::Brightness) {
        trial = BrightnessPicture(seed_, number, pictureSize_, plan.redLit, plan.greenLit);
    } else {
        const bool isCatch = plan.task.measure == Measure::Catch;
        trial = RingPicture(seed_, number, pictureSize_,
                            isCatch ? CatchDirection() : StepDirection(plan.task.line), plan.step);
        trial.direction = plan.task.line;
        trial.catchTrial = isCatch;
    }
    awaiting_ = true;
    awaited_ = plan;
    return trial;
}

void FollowUp::Answer(int code) {
    if (!awaiting_) throw std::logic_error("no trial awaits an answer");
    Record(awaited_, code);
    awaiting_ = false;
}

void FollowUp::ExpectAnswerTo(TrialKind kind) const {
    if (!awaiting_) throw std::logic_error("no trial awaits an answer");
    const TrialKind awaited =
        awaited_.task.measure == Measure::Brightness ? TrialKind::Brightness : TrialKind::Ring;
    if (awaited != kind) throw std::invalid_argument("not an answer to this trial's kind");
}

void FollowUp::Answer(GapSide side) {
    ExpectAnswerTo(TrialKind::Ring);
    Answer(AnswerCode(side));
}

void FollowUp::AnswerCannotSee() {
    ExpectAnswerTo(TrialKind::Ring);
    Answer(CannotSeeAnswer);
}

void FollowUp::Answer(BrightnessPatch patch) {
    ExpectAnswerTo(TrialKind::Brightness);
    Answer(AnswerCode(patch));
}

const std::vector<int>& FollowUp::Answers() const {
    return answers_;
}

FollowUp FollowUp::Resumed(std::uint64_t seed, const Readings& plateReadings,
                           const std::vector<int>& answers, int pictureSize) {
    FollowUp followUp(seed, pictureSize);
    followUp.CombineWithPlates(plateReadings);
    for (int answer : answers) {
        if (followUp.Finished()) throw std::invalid_argument("more answers than trials");
        followUp.Record(followUp.PlanOf(static_cast<int>(followUp.answers_.size()) + 1), answer);
    }
    return followUp;
}

FollowUpEvidence FollowUp::Evidence() const {
    FollowUpEvidence evidence;
    evidence.protan = &EstimatorOf(ConfusionLine::Protan);
    evidence.deutan = &EstimatorOf(ConfusionLine::Deutan);
    evidence.tritan = &EstimatorOf(ConfusionLine::Tritan);
    evidence.brightness = &brightness_;
    evidence.plateLogs = &plateLogs_;
    evidence.missedCatches = catchMisses_;
    evidence.trials = static_cast<int>(answers_.size());
    return evidence;
}

FollowUpFinding FollowUp::Finding() const {
    return DecideFinding(Evidence());
}

}  // namespace core
