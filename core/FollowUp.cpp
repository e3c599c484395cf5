#include "core/FollowUp.h"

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
      protan_(GamutLimit(StepDirection(ConfusionLine::Protan))),
      deutan_(GamutLimit(StepDirection(ConfusionLine::Deutan))),
      tritan_(GamutLimit(StepDirection(ConfusionLine::Tritan))) {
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
    if ((trialNumber - 1) % CatchEvery == 0) return Task::Catch;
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

ThresholdEstimator& FollowUp::EstimatorOf(Task task) {
    return task == Task::Protan ? protan_ : task == Task::Deutan ? deutan_ : tritan_;
}

const ThresholdEstimator& FollowUp::EstimatorOf(Task task) const {
    return task == Task::Protan ? protan_ : task == Task::Deutan ? deutan_ : tritan_;
}

FollowUp::Plan FollowUp::PlanOf(int trialNumber) const {
    Plan plan;
    plan.task = TaskOf(trialNumber);
    plan.gap = GapOf(seed_, trialNumber);
    switch (plan.task) {
        case Task::Catch:
            plan.step = CatchStep();
            break;
        case Task::Brightness:
            plan.stimulus = brightness_.NextStimulus();
            std::tie(plan.redLit, plan.greenLit) = brightness_.LitOf(plan.stimulus);
            break;
        default: {
            const ThresholdEstimator& estimator = EstimatorOf(plan.task);
            plan.stimulus = estimator.NextStimulus();
            plan.step = estimator.StepOf(plan.stimulus);
        }
    }
    return plan;
}

void FollowUp::Record(const Plan& plan, int answer) {
    if (plan.task == Task::Brightness) {
        if (answer != RedPatch && answer != GreenPatch) {
            throw std::invalid_argument("a brightness trial takes 1 (red) or 2 (green)");
        }
        brightness_.Record(plan.stimulus, answer == RedPatch);
    } else {
        if (answer < CannotSee || answer > GapLeft) {
            throw std::invalid_argument("a ring trial takes -1 (cannot see) or 0 to 3");
        }
        if (plan.task == Task::Catch) {
            catchMisses_ += answer == plan.gap ? 0 : 1;
        } else {
            EstimatorOf(plan.task).Record(plan.stimulus, answer == plan.gap);
        }
    }
    answers_.push_back(answer);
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
    if (plan.task == Task::Brightness) {
        trial = BrightnessPicture(seed_, number, pictureSize_, plan.redLit, plan.greenLit);
    } else {
        const bool isCatch = plan.task == Task::Catch;
        const ConfusionLine direction = plan.task == Task::Protan   ? ConfusionLine::Protan
                                        : plan.task == Task::Deutan ? ConfusionLine::Deutan
                                                                    : ConfusionLine::Tritan;
        trial = RingPicture(seed_, number, pictureSize_,
                            isCatch ? CatchDirection() : StepDirection(direction), plan.step);
        trial.direction = direction;
        trial.catchTrial = isCatch;
    }
    awaiting_ = true;
    awaited_ = plan;
    return trial;
}

void FollowUp::Answer(int answer) {
    if (!awaiting_) throw std::logic_error("no trial awaits an answer");
    Record(awaited_, answer);
    awaiting_ = false;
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
    evidence.protan = &protan_;
    evidence.deutan = &deutan_;
    evidence.tritan = &tritan_;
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
