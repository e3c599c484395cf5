#include "core/Assessment.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/AssessmentModel.h"
#include "core/BuiltInBank.h"
#include "core/ObserverWeighing.h"
#include "core/ResultReport.h"

namespace core {

namespace {

// How the plates' readings name a deficiency, its type and its extent (natural logs of
// likelihood ratios).
constexpr WeighingRule PlateWeighing{
    // A deficiency is named only when its readings are ten times likelier under some type and
    // extent band than under the "none found" band: a normal eye's slip on a hard plate is not
    // enough.
    .deficiency = 2.3,
    // A type is named only when the readings are three times likelier under it, all its
    // severities weighed alike, than under any other type. Three to one names the type of
    // nearly every strong anomaly while the wrong type stays rarer than "unclear" at every
    // severity (docs/plates.md).
    .yellowBlueType = 1.1,
    .redGreenApart = 1.1,
    .redGreenOverYellowBlue = 1.1,
    // No plate is harder at 0.1 than for normal vision.
    .slightestFoundNone = true,
};
// When leaving out a single plate makes another type ten times likelier than the named one,
// that plate alone decided against all the others: the type is unclear.
constexpr WeighingRule PlateOverruling{
    .yellowBlueType = 2.3, .redGreenApart = 2.3, .redGreenOverYellowBlue = 2.3};
// The readings fit an observer when his own answers, lapses and guesses included, would be as
// unlikely as they are at least this often: one run in five hundred. Below it for every
// observer, the readings fit no colour vision the test knows (docs/plates.md, "Answers that fit
// no colour vision"). The red-green observers read only a few plates for sure, the yellow-blue
// ones and the parts every type reads; someone answering at random gets two or more of those
// wrong in nineteen runs of twenty, which for them happens less than once in five hundred.
constexpr double FitsFromChance = 2e-3;
// An observer's own log-likelihoods are counted on a grid of this step.
constexpr double SurpriseStep = 0.05;

// The assessed observers' choice probabilities, in the order of AssessedObservers().
const std::vector<PlateChoices>& AssessedChoices() {
    static const std::vector<PlateChoices> choices = [] {
        std::vector<PlateChoices> all;
        for (const Observer& observer : AssessedObservers()) all.push_back(ChoicesOf(observer));
        return all;
    }();
    return choices;
}

// The type and extent are weighed as if every observer answered this share of the plates at
// random on top of the reading model's lapses: then a normal eye that slips on two of the
// hardest plates is not yet taken for a mild anomaly, nor one slip on a yellow-blue plate for a
// tritan.
constexpr double SlipAllowance = 0.02;

// The assessed observers' choice probabilities as the type and extent are weighed by them.
const std::vector<PlateChoices>& WeighedChoices() {
    static const std::vector<PlateChoices> choices = [] {
        std::vector<PlateChoices> all = AssessedChoices();
        for (PlateChoices& observer : all) {
            for (auto& plate : observer) {
                for (double& p : plate) p = (1 - SlipAllowance) * p + SlipAllowance / 3;
            }
        }
        return all;
    }();
    return choices;
}

// How often an observer's own answers are at least as surprising (minus their log-likelihood)
// as given readings. Surprise is counted in grid steps plate by plate, so that the readings
// and the observer's own answers fall on the same grid; the chances of every total are exact,
// by convolving the plates' three outcomes.
class SurpriseTail {
  public:
    explicit SurpriseTail(const PlateChoices& choices) {
        std::vector<double> chance{1.0};  // chance[b]: a total surprise of b steps
        for (const auto& plate : choices) {
            const double least = *std::min_element(plate.begin(), plate.end());
            std::vector<double> next(chance.size() + StepsOf(std::log(least)));
            for (std::size_t b = 0; b < chance.size(); ++b) {
                for (double p : plate) next[b + StepsOf(std::log(p))] += chance[b] * p;
            }
            chance = std::move(next);
        }
        tail_.assign(chance.size() + 1, 0.0);
        for (std::size_t b = chance.size(); b-- > 0;) tail_[b] = tail_[b + 1] + chance[b];
    }

    // Chance of the observer's own answers being at least as surprising as readings with these
    // log-probabilities on each plate.
    double AtLeast(const std::array<double, PlateCount>& plateLogs) const {
        std::size_t steps = 0;
        for (double l : plateLogs) steps += StepsOf(l);
        return steps < tail_.size() ? tail_[steps] : 0.0;
    }

  private:
    static std::size_t StepsOf(double logProbability) {
        return static_cast<std::size_t>(std::lround(-logProbability / SurpriseStep));
    }

    std::vector<double> tail_;  // tail_[b]: a total surprise of b steps or more
};

// The assessed observers' surprise tails, in the order of AssessedObservers().
const std::vector<SurpriseTail>& AssessedSurpriseTails() {
    static const std::vector<SurpriseTail> tails = [] {
        std::vector<SurpriseTail> all;
        for (const PlateChoices& choices : AssessedChoices()) all.emplace_back(choices);
        return all;
    }();
    return tails;
}

// Which of its plate's options each reading is; NoOption for a reading that is none of them.
constexpr int NoOption = -1;
using ReadingIndices = std::array<int, PlateCount>;

ReadingIndices IndicesOf(const Readings& readings) {
    if (readings.size() != static_cast<std::size_t>(PlateCount)) {
        throw std::invalid_argument("one reading per plate is needed");
    }
    ReadingIndices indices;
    for (int i = 0; i < PlateCount; ++i) {
        indices[i] = IsReading(readings[i]) ? readings[i] - FirstReading : NoOption;
    }
    return indices;
}

// The natural logs of choice probabilities, worked out once: an assessment looks them up.
PlateChoices LogsOf(PlateChoices choices) {
    for (auto& plate : choices) {
        for (double& p : plate) p = std::log(p);
    }
    return choices;
}

std::vector<PlateChoices> LogsOfEach(const std::vector<PlateChoices>& choices) {
    std::vector<PlateChoices> logs;
    for (const PlateChoices& observer : choices) logs.push_back(LogsOf(observer));
    return logs;
}

const std::vector<PlateChoices>& AssessedLogChoices() {
    static const std::vector<PlateChoices> logs = LogsOfEach(AssessedChoices());
    return logs;
}

const std::vector<PlateChoices>& WeighedLogChoices() {
    static const std::vector<PlateChoices> logs = LogsOfEach(WeighedChoices());
    return logs;
}

// Log-probability of each plate's reading for one observer; 0 for a reading that is none of
// the plate's options, which tells nothing.
using PlateLogs = std::array<double, PlateCount>;

PlateLogs PlateLogsOf(const ReadingIndices& indices, const PlateChoices& logChoices) {
    PlateLogs logs{};
    for (int i = 0; i < PlateCount; ++i) {
        if (indices[i] != NoOption) logs[i] = logChoices[i][static_cast<std::size_t>(indices[i])];
    }
    return logs;
}

// How well each assessed observer explains the readings, in the order of AssessedObservers().
struct Weighed {
    std::vector<PlateLogs> plates;    // weighed with slips allowed (WeighedChoices)
    ObserverLogs total;               // the sums of `plates`
    std::vector<PlateLogs> modelled;  // as the reading model has them, for the fit

    // The totals with plate `skipped` left out.
    ObserverLogs Without(int skipped) const {
        ObserverLogs logs = total;
        for (std::size_t k = 0; k < logs.size(); ++k) {
            logs[k] -= plates[k][static_cast<std::size_t>(skipped)];
        }
        return logs;
    }
};

Weighed WeighObservers(const Readings& readings) {
    const ReadingIndices indices = IndicesOf(readings);
    Weighed weighed;
    for (std::size_t k = 0; k < AssessedObservers().size(); ++k) {
        const PlateLogs& plates =
            weighed.plates.emplace_back(PlateLogsOf(indices, WeighedLogChoices()[k]));
        weighed.modelled.push_back(PlateLogsOf(indices, AssessedLogChoices()[k]));
        double total = 0;
        for (double l : plates) total += l;
        weighed.total.push_back(total);
    }
    return weighed;
}

// True when the readings fit some assessed observer: his own answers would be as unlikely at
// least FitsFromChance of the time. A reading that is none of a plate's options counts as
// expected on that plate, which only makes the readings fit better.
bool FitsSomeObserver(const Weighed& weighed) {
    for (std::size_t k = 0; k < weighed.modelled.size(); ++k) {
        if (AssessedSurpriseTails()[k].AtLeast(weighed.modelled[k]) >= FitsFromChance) return true;
    }
    return false;
}

// The clear type, unless leaving out one plate names another type: then that plate alone
// decided against the rest, and a slip on it must not name the wrong type.
LikelyType RobustType(const Weighed& weighed) {
    const LikelyType type = ClearType(weighed.total, PlateWeighing).value;
    for (int skipped = 0; skipped < PlateCount && type != LikelyType::Unclear; ++skipped) {
        const LikelyType without = ClearType(weighed.Without(skipped), PlateOverruling).value;
        if (without != LikelyType::Unclear && without != type) return LikelyType::Unclear;
    }
    return type;
}

// The built-in bank's lines, which the count of right readings judges by.
const BankLines& BuiltInBank() {
    static const VectorBankLines bank(BuiltInQuestionLines(), BuiltInAnswerLines());
    return bank;
}

}  // namespace

Assessment AssessReadings(const Readings& readings) {
    const Weighed weighed = WeighObservers(readings);
    Assessment result;
    for (int i = 0; i < PlateCount; ++i) {
        if (IsRightReading(BuiltInBank(), i, readings[i])) ++result.correctCount;
    }
    result.verdict = VerdictOf(PlateCount, result.correctCount);
    if (!FitsSomeObserver(weighed)) {
        result.type = LikelyType::Unreliable;
        return result;
    }
    if (!DeficiencyFound(weighed.total, PlateWeighing).value) return result;
    result.type = RobustType(weighed);
    result.extent = LikeliestExtent(weighed.total, PlateWeighing, result.type).value;
    return result;
}

}  // namespace core
