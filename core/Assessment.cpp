#include "core/Assessment.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/AssessmentForTests.h"
#include "core/AssessmentModel.h"
#include "core/BuiltInBank.h"
#include "core/PlateVisibility.h"
#include "core/ResultReport.h"

namespace core {

namespace {

// A deficiency is named only when its readings are this many times likelier (natural log) under
// some type and extent band than under normal vision: a normal eye's slip on a hard plate is
// not enough.
constexpr double DeficiencyNamedFromLogRatio = 2.3;  // ten to one
// A type is named only when the readings are this many times likelier (natural log) under it,
// all its severities weighed alike, than under any other type. Three to one names the type of
// nearly every strong anomaly while the wrong type stays rarer than "unclear" at every
// severity (docs/plates.md).
constexpr double TypeNamedFromLogRatio = 1.1;
// When leaving out a single plate makes another type this many times likelier (natural log)
// than the named one, that plate alone decided against all the others: the type is unclear.
constexpr double OverruledFromLogRatio = 2.3;  // ten to one
constexpr int NoPlate = -1;
// The readings fit an observer when his own answers, lapses and guesses included, would be as
// unlikely as they are at least this often: one run in five hundred. Below it for every
// observer, the readings fit no colour vision the test knows (docs/plates.md, "Answers that fit
// no colour vision"). The red-green observers read only a few plates for sure, the yellow-blue
// ones and the parts every type reads; someone answering at random gets two or more of those
// wrong in nineteen runs of twenty, which for them happens less than once in five hundred.
constexpr double FitsFromChance = 2e-3;
// An observer's own log-likelihoods are counted on a grid of this step.
constexpr double SurpriseStep = 0.05;

using PlateChoices = std::array<std::array<double, 3>, PlateCount>;

PlateChoices ChoicesOf(const Observer& observer) {
    PlateChoices choices;
    for (int i = 0; i < PlateCount; ++i) {
        choices[i] = OptionProbabilities(PlateVisibilityTable()[i], BuiltInPlateAnswers()[i],
                                         BuiltInPlateOptions()[i], observer);
    }
    return choices;
}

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

LikelyType TypeOf(const Observer& observer) {
    switch (observer.type) {
        case ObserverType::Protan:
            return LikelyType::Protan;
        case ObserverType::Deutan:
            return LikelyType::Deutan;
        case ObserverType::Tritan:
            return LikelyType::YellowBlue;
        case ObserverType::Normal:
            break;
    }
    return LikelyType::None;
}

// One assessed observer and how well he explains the readings.
struct Weighed {
    LikelyType type = LikelyType::None;  // None for normal vision and too slight an anomaly
    LikelyExtent extent = LikelyExtent::NoneFound;
    PlateLogs plates{};  // weighed with slips allowed (WeighedChoices)
    double total = 0;
    PlateLogs modelled{};  // as the reading model has them (AssessedChoices), for the fit

    double LogLikelihoodWithout(int skipped) const {
        return skipped == NoPlate ? total : total - plates[static_cast<std::size_t>(skipped)];
    }
};

std::vector<Weighed> WeighObservers(const Readings& readings) {
    const ReadingIndices indices = IndicesOf(readings);
    std::vector<Weighed> weighed;
    for (std::size_t k = 0; k < AssessedObservers().size(); ++k) {
        const Observer& observer = AssessedObservers()[k];
        Weighed w;
        w.extent = ExtentOfSeverity(observer.severityTenths);
        w.type = w.extent == LikelyExtent::NoneFound ? LikelyType::None : TypeOf(observer);
        w.plates = PlateLogsOf(indices, WeighedLogChoices()[k]);
        w.modelled = PlateLogsOf(indices, AssessedLogChoices()[k]);
        for (double l : w.plates) w.total += l;
        weighed.push_back(w);
    }
    return weighed;
}

// Log of the mean likelihood of the observers `picked` chooses, plate `skipped` left out: every
// one weighs alike. Called many times for each assessment, so it keeps nothing aside.
template <typename Pick>
double MeanLogLikelihood(const std::vector<Weighed>& weighed, Pick picked, int skipped = NoPlate) {
    double top = -INFINITY;
    int count = 0;
    for (const Weighed& w : weighed) {
        if (!picked(w)) continue;
        top = std::max(top, w.LogLikelihoodWithout(skipped));
        ++count;
    }
    if (count == 0) return -INFINITY;
    double sum = 0;
    for (const Weighed& w : weighed) {
        if (picked(w)) sum += std::exp(w.LogLikelihoodWithout(skipped) - top);
    }
    return top + std::log(sum / count);
}

const std::vector<LikelyType>& DeficiencyTypes() {
    static const std::vector<LikelyType> types{LikelyType::Protan, LikelyType::Deutan,
                                               LikelyType::YellowBlue};
    return types;
}

const std::vector<LikelyExtent>& DeficiencyExtents() {
    static const std::vector<LikelyExtent> extents{LikelyExtent::Mild, LikelyExtent::Moderate,
                                                   LikelyExtent::Strong};
    return extents;
}

// True when the readings fit some assessed observer: his own answers would be as unlikely at
// least FitsFromChance of the time. A reading that is none of a plate's options counts as
// expected on that plate, which only makes the readings fit better.
bool FitsSomeObserver(const std::vector<Weighed>& weighed) {
    for (std::size_t k = 0; k < weighed.size(); ++k) {
        if (AssessedSurpriseTails()[k].AtLeast(weighed[k].modelled) >= FitsFromChance) return true;
    }
    return false;
}

// True when some type and extent band, its severities weighed alike, explains the readings
// clearly better than normal vision.
bool DeficiencyFound(const std::vector<Weighed>& weighed) {
    const double normal =
        MeanLogLikelihood(weighed, [](const Weighed& w) { return w.type == LikelyType::None; });
    for (LikelyType type : DeficiencyTypes()) {
        for (LikelyExtent extent : DeficiencyExtents()) {
            const double band = MeanLogLikelihood(
                weighed, [&](const Weighed& w) { return w.type == type && w.extent == extent; });
            if (band - normal >= DeficiencyNamedFromLogRatio) return true;
        }
    }
    return false;
}

// The type that explains the readings, plate `skipped` left out, clearly better than any other,
// all its severities weighed alike, so that a strong anomaly of one type is not mistaken for a
// moderate one of the other that happens to explain the readings as well; or Unclear.
LikelyType ClearType(const std::vector<Weighed>& weighed, int skipped,
                     double margin = TypeNamedFromLogRatio) {
    std::vector<std::pair<double, LikelyType>> byType;
    for (LikelyType type : DeficiencyTypes()) {
        byType.emplace_back(MeanLogLikelihood(
                                weighed, [&](const Weighed& w) { return w.type == type; }, skipped),
                            type);
    }
    std::sort(byType.rbegin(), byType.rend());
    return byType[0].first - byType[1].first >= margin ? byType[0].second : LikelyType::Unclear;
}

// ClearType, unless leaving out one plate names another type: then that plate alone decided
// against the rest, and a slip on it must not name the wrong type.
LikelyType RobustType(const std::vector<Weighed>& weighed) {
    const LikelyType type = ClearType(weighed, NoPlate);
    for (int skipped = 0; skipped < PlateCount && type != LikelyType::Unclear; ++skipped) {
        const LikelyType without = ClearType(weighed, skipped, OverruledFromLogRatio);
        if (without != LikelyType::Unclear && without != type) return LikelyType::Unclear;
    }
    return type;
}

// The band of the likeliest severity of the type, or of any type when it is unclear.
LikelyExtent LikeliestExtent(const std::vector<Weighed>& weighed, LikelyType type) {
    const Weighed* best = nullptr;
    for (const Weighed& w : weighed) {
        if (w.type == LikelyType::None || (type != LikelyType::Unclear && w.type != type)) continue;
        if (!best || best->total < w.total) best = &w;
    }
    return best->extent;
}

}  // namespace

LikelyExtent ExtentOfSeverity(int severityTenths) {
    if (severityTenths <= 1) return LikelyExtent::NoneFound;
    if (severityTenths <= 4) return LikelyExtent::Mild;
    if (severityTenths <= 6) return LikelyExtent::Moderate;
    return LikelyExtent::Strong;
}

const std::vector<Observer>& AssessedObservers() {
    static const std::vector<Observer> observers = [] {
        std::vector<Observer> all{{ObserverType::Normal, 0}};
        for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
            for (int tenths = 1; tenths <= SeverityTenths; ++tenths) all.push_back({type, tenths});
        }
        all.push_back({ObserverType::Tritan, SeverityTenths});
        return all;
    }();
    return observers;
}

std::array<double, 3> ExpectedChoices(int plateNumber, const Observer& observer) {
    if (plateNumber < 1 || plateNumber > PlateCount) throw std::out_of_range("no such plate");
    const int i = plateNumber - 1;
    return OptionProbabilities(PlateVisibilityTable()[i], BuiltInPlateAnswers()[i],
                               BuiltInPlateOptions()[i], observer);
}

double LogLikelihood(const Readings& readings, const Observer& observer) {
    double sum = 0;
    for (double l : PlateLogsOf(IndicesOf(readings), LogsOf(ChoicesOf(observer)))) sum += l;
    return sum;
}

Assessment AssessReadings(const Readings& readings) {
    const std::vector<Weighed> weighed = WeighObservers(readings);
    Assessment result;
    for (int i = 0; i < PlateCount; ++i) {
        if (IsReading(readings[i]) &&
            BuiltInPlateOptions()[i][readings[i] - FirstReading] == BuiltInPlateAnswers()[i]) {
            ++result.correctCount;
        }
    }
    result.verdict = VerdictOf(PlateCount, result.correctCount);
    if (!FitsSomeObserver(weighed)) {
        result.type = LikelyType::Unreliable;
        return result;
    }
    if (!DeficiencyFound(weighed)) return result;
    result.type = RobustType(weighed);
    result.extent = LikeliestExtent(weighed, result.type);
    return result;
}

}  // namespace core
