#include "core/FollowUpEstimators.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <utility>

#include "core/FollowUpPicture.h"

namespace core {

namespace {

// The psychometric functions the estimators assume. The Weibull slope of a four-alternative
// colour detection task in luminance noise is about 2 to 3.
constexpr double WeibullSlope = 2.5;
constexpr double GuessRate = 0.25;
constexpr double Lapses = 0.03;
// Spreads of one brightness judgement the brightness estimator weighs (natural log of the
// luminance ratio), alike a priori: from a keen eye's to one that hardly follows the ratio, and
// a pure guess (0).
constexpr std::array<double, 5> BrightnessSpreads{0.06, 0.12, 0.24, 0.48, 0};

// Threshold grid: from 5·10⁻⁴ u'v' to far beyond the gamut (a dichromat's threshold lies far
// beyond what the screen can show), and the steps shown: 10·10⁻⁴ up to the gamut limit.
constexpr double LowestLogThreshold = -7.6;
constexpr double ThresholdGridStep = 0.08;
// The grid's top, the same for every direction (so that the model can set one direction's
// grid against another's): thirty times the largest gamut limit.
constexpr double HighestLogThreshold = 1.8;
constexpr double LowestLogStep = -6.9;
constexpr double StimulusGridStep = 0.1;

// Points of equality from red looking twice as bright (a night filter's worst) to less than
// a third (beyond the protanope's half).
constexpr double LowestEquality = -0.8;
constexpr double EqualityStep = 0.025;
constexpr int EqualityCount = 89;
// The patches' mean luminance as a share of white's, whatever the ratio: half of the red patch
// lit at equal luminance.
constexpr double PatchLuminance = 0.1;
constexpr double RedLuminance = 0.2126729, GreenLuminance = 0.7151522;

constexpr int ThresholdCount =
    static_cast<int>((HighestLogThreshold - LowestLogThreshold) / ThresholdGridStep) + 1;

double NormalCdf(double z) {
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

}  // namespace

GridPosterior::GridPosterior(double first, double step, int count)
    : first_(first), step_(step), logLikelihood_(static_cast<std::size_t>(count), 0.0) {}

std::vector<double> GridPosterior::Probabilities() const {
    const double top = *std::max_element(logLikelihood_.begin(), logLikelihood_.end());
    std::vector<double> p;
    double sum = 0;
    for (double l : logLikelihood_) sum += p.emplace_back(std::exp(l - top));
    for (double& x : p) x /= sum;
    return p;
}

void GridPosterior::AddLogs(const std::vector<double>& logChanceOfAnswer) {
    for (std::size_t i = 0; i < logLikelihood_.size(); ++i)
        logLikelihood_[i] += logChanceOfAnswer[i];
}

double GridPosterior::Mean(double cap) const {
    const std::vector<double> p = Probabilities();
    double mean = 0;
    for (int i = 0; i < Count(); ++i) mean += p[static_cast<std::size_t>(i)] * std::min(At(i), cap);
    return mean;
}

double GridPosterior::Deviation(double cap) const {
    const std::vector<double> p = Probabilities();
    const double mean = Mean(cap);
    double variance = 0;
    for (int i = 0; i < Count(); ++i) {
        const double d = std::min(At(i), cap) - mean;
        variance += p[static_cast<std::size_t>(i)] * d * d;
    }
    return std::sqrt(variance);
}

StimulusChances::StimulusChances(std::vector<double> chances) : yes(std::move(chances)) {
    for (double c : yes) {
        logYes.push_back(std::log(std::max(c, 1e-300)));
        logNo.push_back(std::log(std::max(1 - c, 1e-300)));
    }
}

int LeastExpectedEntropy(const GridPosterior& posterior,
                         const std::vector<StimulusChances>& candidates) {
    const std::vector<double> prior = posterior.Probabilities();
    std::vector<double> logPrior;
    for (double p : prior) logPrior.push_back(std::log(std::max(p, 1e-300)));
    int best = 0;
    double least = 1e300;
    for (std::size_t s = 0; s < candidates.size(); ++s) {
        const StimulusChances& c = candidates[s];
        // With a = Σ p·c·log(p·c) and b = Σ p·(1-c)·log(p·(1-c)), the expected entropy after
        // the answer is pYes·log pYes + pNo·log pNo - a - b: no logarithm per grid point.
        double pYes = 0, a = 0, b = 0;
        for (std::size_t i = 0; i < prior.size(); ++i) {
            const double yes = prior[i] * c.yes[i], no = prior[i] - yes;
            pYes += yes;
            a += yes * (logPrior[i] + c.logYes[i]);
            b += no * (logPrior[i] + c.logNo[i]);
        }
        if (pYes <= 0 || pYes >= 1) continue;
        const double expected = pYes * std::log(pYes) + (1 - pYes) * std::log(1 - pYes) - a - b;
        // Ties go to the earlier stimulus, so that the choice is the same on every platform.
        if (expected < least - 1e-12) {
            least = expected;
            best = static_cast<int>(s);
        }
    }
    return best;
}

double ChanceCorrect(double logStep, double logThreshold) {
    const double seen = 1 - std::exp(-std::exp(WeibullSlope * (logStep - logThreshold)));
    return GuessRate + (1 - GuessRate - Lapses) * seen;
}

ThresholdEstimator::ThresholdEstimator(double gamutLimit)
    : logLimit_(std::log(gamutLimit)),
      posterior_(LowestLogThreshold, ThresholdGridStep, ThresholdCount) {
    static std::map<double, std::shared_ptr<const Ladder>> ladders;
    static std::mutex guard;  // follow-ups may be made on several threads
    const std::lock_guard<std::mutex> lock(guard);
    std::shared_ptr<const Ladder>& known = ladders[gamutLimit];
    if (!known) {
        auto ladder = std::make_shared<Ladder>();
        for (double s = LowestLogStep; s < logLimit_; s += StimulusGridStep) {
            ladder->logSteps.push_back(s);
        }
        ladder->logSteps.push_back(logLimit_);
        for (double s : ladder->logSteps) {
            std::vector<double> chances;
            for (int i = 0; i < posterior_.Count(); ++i) {
                chances.push_back(ChanceCorrect(s, posterior_.At(i)));
            }
            ladder->correct.emplace_back(std::move(chances));
        }
        known = ladder;
    }
    ladder_ = known;
}

int ThresholdEstimator::NextStimulus() const {
    return LeastExpectedEntropy(posterior_, ladder_->correct);
}

double ThresholdEstimator::StepOf(int stimulus) const {
    return std::exp(ladder_->logSteps.at(static_cast<std::size_t>(stimulus)));
}

void ThresholdEstimator::Record(int stimulus, bool correct) {
    const StimulusChances& c = ladder_->correct.at(static_cast<std::size_t>(stimulus));
    posterior_.AddLogs(correct ? c.logYes : c.logNo);
}

double LogLuminanceRatio(int redLit, int greenLit) {
    return std::log(RedLuminance * redLit / (GreenLuminance * greenLit));
}

double ChanceRedBrighter(double logRatio, double equality, double spread) {
    if (spread <= 0) return 0.5;
    return Lapses / 2 + (1 - Lapses) * NormalCdf((logRatio - equality) / spread);
}

BrightnessEstimator::BrightnessEstimator()
    : joint_(0, 1, EqualityCount * static_cast<int>(BrightnessSpreads.size())),
      equality_(LowestEquality, EqualityStep, EqualityCount) {
    static const std::shared_ptr<const Pairs> shared = [] {
        const GridPosterior grid(LowestEquality, EqualityStep, EqualityCount);
        auto pairs = std::make_shared<Pairs>();
        const double highest = LowestEquality + EqualityStep * (EqualityCount - 1);
        for (double x = LowestEquality - 0.1; x <= highest + 0.1; x += 0.05) {
            // Lit shares that give this ratio at the patches' mean luminance, rounded to the
            // pattern.
            const double red = PatchLuminance * std::exp(x / 2) / RedLuminance;
            const double green = PatchLuminance * std::exp(-x / 2) / GreenLuminance;
            const int redLit =
                std::clamp(static_cast<int>(std::lround(red * LitLevels)), 1, LitLevels);
            const int greenLit =
                std::clamp(static_cast<int>(std::lround(green * LitLevels)), 1, LitLevels);
            pairs->lit.emplace_back(redLit, greenLit);
            std::vector<double> chances;
            for (double spread : BrightnessSpreads) {
                for (int i = 0; i < grid.Count(); ++i) {
                    chances.push_back(
                        ChanceRedBrighter(LogLuminanceRatio(redLit, greenLit), grid.At(i), spread));
                }
            }
            pairs->redChosen.emplace_back(std::move(chances));
        }
        return pairs;
    }();
    pairs_ = shared;
}

namespace {

// Of the candidate stimuli, the one whose answer is expected to leave the least entropy of the
// point of equality alone (the joint posterior summed over the spreads): trials are spent on the
// spread only as far as it bears on the point of equality.
int LeastExpectedEqualityEntropy(const GridPosterior& joint,
                                 const std::vector<StimulusChances>& candidates) {
    const std::vector<double> prior = joint.Probabilities();
    const std::size_t n = static_cast<std::size_t>(EqualityCount);
    int best = 0;
    double least = 1e300;
    std::vector<double> yes(n), no(n);
    for (std::size_t s = 0; s < candidates.size(); ++s) {
        const StimulusChances& c = candidates[s];
        std::fill(yes.begin(), yes.end(), 0.0);
        std::fill(no.begin(), no.end(), 0.0);
        double pYes = 0;
        for (std::size_t i = 0; i < prior.size(); ++i) {
            const double y = prior[i] * c.yes[i];
            yes[i % n] += y;
            no[i % n] += prior[i] - y;
            pYes += y;
        }
        if (pYes <= 0 || pYes >= 1) continue;
        // Σ over both answers of P(answer) · H(equality | answer).
        double expected = 0;
        for (std::size_t e = 0; e < n; ++e) {
            if (yes[e] > 0) expected -= yes[e] * std::log(yes[e] / pYes);
            if (no[e] > 0) expected -= no[e] * std::log(no[e] / (1 - pYes));
        }
        if (expected < least - 1e-12) {
            least = expected;
            best = static_cast<int>(s);
        }
    }
    return best;
}

}  // namespace

int BrightnessEstimator::NextStimulus() const {
    return LeastExpectedEqualityEntropy(joint_, pairs_->redChosen);
}

std::pair<int, int> BrightnessEstimator::LitOf(int stimulus) const {
    return pairs_->lit.at(static_cast<std::size_t>(stimulus));
}

void BrightnessEstimator::Record(int stimulus, bool redBrighter) {
    const StimulusChances& c = pairs_->redChosen.at(static_cast<std::size_t>(stimulus));
    joint_.AddLogs(redBrighter ? c.logYes : c.logNo);
    const std::vector<double> joint = joint_.Probabilities();
    std::vector<double> logs(static_cast<std::size_t>(EqualityCount), 0.0);
    for (std::size_t i = 0; i < joint.size(); ++i) {
        logs[i % static_cast<std::size_t>(EqualityCount)] += joint[i];
    }
    for (double& l : logs) l = std::log(std::max(l, 1e-300));
    equality_ = GridPosterior(LowestEquality, EqualityStep, EqualityCount);
    equality_.AddLogs(logs);
}

}  // namespace core
