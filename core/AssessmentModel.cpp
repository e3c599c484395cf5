/*
 * Lists the observers a run is weighed against and works out how likely each is to pick each
 * option of the built-in plates. The visibility table, answers and options are read side by side
 * by plate index, and OptionProbabilities turns them into three chances per plate. ChoicesOf
 * gathers these for all plates, and LogLikelihood sums the logs of the ones the readings hit.
 */
#include "core/AssessmentModel.h"

#include <cmath>
#include <stdexcept>

#include "core/AssessmentModelForTests.h"
#include "core/BuiltInBank.h"
#include "core/PlateVisibility.h"

namespace core {

// The upper edges are tested in rising order, so 5 fails the first two tests and is Moderate.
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

PlateChoices ChoicesOf(const Observer& observer) {
    PlateChoices choices;
    for (int i = 0; i < PlateCount; ++i) {
        choices[i] = OptionProbabilities(PlateVisibilityTable()[i], BuiltInPlateAnswers()[i],
                                         BuiltInPlateOptions()[i], observer);
    }
    return choices;
}

std::array<double, 3> ExpectedChoices(int plateNumber, const Observer& observer) {
    if (plateNumber < 1 || plateNumber > PlateCount) throw std::out_of_range("no such plate");
    const int i = plateNumber - 1;
    return OptionProbabilities(PlateVisibilityTable()[i], BuiltInPlateAnswers()[i],
                               BuiltInPlateOptions()[i], observer);
}

double LogLikelihood(const Readings& readings, const Observer& observer) {
    if (readings.size() != static_cast<std::size_t>(PlateCount)) {
        throw std::invalid_argument("one reading per plate is needed");
    }
    const PlateChoices choices = ChoicesOf(observer);
    double sum = 0;
    for (int i = 0; i < PlateCount; ++i) {
        // A reading of FirstReading + 2 takes the third option's chance; one that IsReading
        // rejects adds nothing, so it favours no observer.
        if (IsReading(readings[i])) sum += std::log(choices[i][readings[i] - FirstReading]);
    }
    return sum;
}

}  // namespace core
