#include "Assessment.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "BuiltInBank.h"
#include "PlateVisibility.h"
#include "ResultReport.h"

namespace {

// A type is named only when its readings are this many times likelier (natural log) under it
// than under any other type; closer calls are unclear.
constexpr double TypeNamedFromLogRatio = 2.3;  // ten to one

const VectorBankLines& Bank() {
    static const VectorBankLines bank(BuiltInQuestionLines(), BuiltInAnswerLines());
    return bank;
}

const std::vector<Options>& PlateOptions() {
    static const std::vector<Options> options = [] {
        std::vector<Options> all;
        for (int i = 0; i < PlateCount; ++i) all.push_back(OptionsOf(Bank(), i));
        return all;
    }();
    return options;
}

using PlateChoices = std::array<std::array<double, 3>, PlateCount>;

PlateChoices ChoicesOf(const Observer& observer) {
    PlateChoices choices;
    for (int i = 0; i < PlateCount; ++i) {
        choices[i] = OptionProbabilities(PlateVisibilityTable()[i], AnswerOf(Bank(), i),
                                         PlateOptions()[i], observer);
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

double LogLikelihoodOf(const std::vector<std::string>& readings, const PlateChoices& choices) {
    if (readings.size() != static_cast<std::size_t>(PlateCount)) {
        throw std::invalid_argument("one reading per plate is needed");
    }
    double sum = 0;
    for (int i = 0; i < PlateCount; ++i) {
        const Options& options = PlateOptions()[i];
        const auto match = std::find(options.begin(), options.end(), readings[i]);
        if (match == options.end()) continue;
        sum += std::log(choices[i][static_cast<std::size_t>(match - options.begin())]);
    }
    return sum;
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

// The observers of one type within one extent band, weighed together.
struct ObserverClass {
    LikelyType type = LikelyType::None;
    LikelyExtent extent = LikelyExtent::NoneFound;
    std::vector<double> logLikelihoods;

    // Log of the mean likelihood: every severity in the band counts as equally likely.
    double LogLikelihood() const {
        const double top = *std::max_element(logLikelihoods.begin(), logLikelihoods.end());
        double sum = 0;
        for (double l : logLikelihoods) sum += std::exp(l - top);
        return top + std::log(sum / static_cast<double>(logLikelihoods.size()));
    }
};

std::vector<ObserverClass> WeighClasses(const std::vector<std::string>& readings) {
    std::vector<ObserverClass> classes;
    for (std::size_t k = 0; k < AssessedObservers().size(); ++k) {
        const Observer& observer = AssessedObservers()[k];
        const LikelyExtent extent = ExtentOfSeverity(observer.severityTenths);
        // Too slight an anomaly to tell from normal vision counts as normal vision.
        const LikelyType type =
            extent == LikelyExtent::NoneFound ? LikelyType::None : TypeOf(observer);
        auto found = std::find_if(classes.begin(), classes.end(), [&](const ObserverClass& c) {
            return c.type == type && c.extent == extent;
        });
        if (found == classes.end()) {
            classes.push_back({type, extent, {}});
            found = classes.end() - 1;
        }
        found->logLikelihoods.push_back(LogLikelihoodOf(readings, AssessedChoices()[k]));
    }
    return classes;
}

}  // namespace

LikelyExtent ExtentOfSeverity(int severityTenths) {
    if (severityTenths <= 1) return LikelyExtent::NoneFound;
    if (severityTenths <= 4) return LikelyExtent::Mild;
    if (severityTenths <= 7) return LikelyExtent::Moderate;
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
    return OptionProbabilities(PlateVisibilityTable()[i], AnswerOf(Bank(), i), PlateOptions()[i],
                               observer);
}

double LogLikelihood(const std::vector<std::string>& readings, const Observer& observer) {
    return LogLikelihoodOf(readings, ChoicesOf(observer));
}

Assessment AssessReadings(const std::vector<std::string>& readings) {
    Assessment result;
    const std::vector<ObserverClass> classes = WeighClasses(readings);
    for (int i = 0; i < PlateCount; ++i) {
        if (readings[i] == AnswerOf(Bank(), i)) ++result.correctCount;
    }
    result.verdict = VerdictText(PlateCount, result.correctCount);

    const auto byLikelihood = [](const ObserverClass& a, const ObserverClass& b) {
        return a.LogLikelihood() < b.LogLikelihood();
    };
    const ObserverClass& best = *std::max_element(classes.begin(), classes.end(), byLikelihood);
    result.extent = best.extent;
    if (best.type == LikelyType::None) return result;
    double otherType = -INFINITY;
    for (const ObserverClass& c : classes) {
        if (c.type != best.type && c.type != LikelyType::None) {
            otherType = std::max(otherType, c.LogLikelihood());
        }
    }
    result.type =
        best.LogLikelihood() - otherType >= TypeNamedFromLogRatio ? best.type : LikelyType::Unclear;
    return result;
}

std::string TypeName(LikelyType type) {
    switch (type) {
        case LikelyType::None:
            return "none";
        case LikelyType::Protan:
            return "protan";
        case LikelyType::Deutan:
            return "deutan";
        case LikelyType::YellowBlue:
            return "yellow-blue";
        case LikelyType::Unclear:
            return "unclear";
    }
    return "?";
}

std::string ExtentName(LikelyExtent extent) {
    switch (extent) {
        case LikelyExtent::NoneFound:
            return "none found";
        case LikelyExtent::Mild:
            return "mild";
        case LikelyExtent::Moderate:
            return "moderate";
        case LikelyExtent::Strong:
            return "strong";
    }
    return "?";
}
