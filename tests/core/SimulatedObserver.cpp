/*
 * Turns the description of an observer into chances for each plate's options and draws whole runs
 * of answers from them. ChancesOf works out one plate, ChancesOfEveryPlate gathers them all, and
 * SimulatedReadings spends one engine output per plate to pick an option. The observer's name and
 * seed come from the same description, so equal observers get equal runs. The engine is passed by
 * reference, so each further run continues its sequence.
 */
#include "tests/core/SimulatedObserver.h"

#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>

#include "core/BuiltInBank.h"
#include "core/PlateVisibility.h"
#include "core/QuestionBank.h"

namespace core {

namespace {

// What the observer's eye is, without display or random answers.
std::string VisionName(const Simulated& simulated) {
    static const std::map<ObserverType, std::string> names{{ObserverType::Normal, "normal"},
                                                           {ObserverType::Protan, "protan"},
                                                           {ObserverType::Deutan, "deutan"},
                                                           {ObserverType::Tritan, "tritan"}};
    const Observer& observer = simulated.observer;
    if (observer.type == ObserverType::Normal) return "normal";
    char name[32];
    const double severity = (observer.severityTenths + (simulated.halfway ? 0.5 : 0.0)) / 10.0;
    // A halfway observer needs the second digit: 5 tenths and a half is 0.55, while 5 tenths alone
    // prints as 0.5.
    std::snprintf(name, sizeof name, "%s %.*f", names.at(observer.type).c_str(),
                  simulated.halfway ? 2 : 1, severity);
    return name;
}

// What sets his runs apart from those of the same eye on sRGB answering every plate himself.
std::string ConditionsOf(const Simulated& simulated) {
    // At a share of 1 the eye's own chances are multiplied by zero in ChancesOf, so the display
    // makes no difference.
    if (simulated.randomShare >= 1) return "";
    std::string conditions;
    if (simulated.display) conditions += ", " + simulated.display->display;
    if (simulated.randomShare > 0) {
        // Rounded because a product such as 100 * 0.29 can fall just below the whole number.
        // Shares that round to the same per cent get the same text.
        conditions += ", " + std::to_string(std::lround(100 * simulated.randomShare)) + " % random";
    }
    return conditions;
}

// FNV-1a: the same on every platform, unlike std::hash.
unsigned HashOf(const std::string& text) {
    unsigned hash = 2166136261u;
    // Reading bytes as unsigned char keeps those above 127 from turning negative where char is
    // signed. The product is meant to wrap, which unsigned arithmetic defines.
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

}  // namespace

const DisplayVisibility& DisplayNamed(const std::string& name) {
    for (const DisplayVisibility& display : DisplayVisibilityTables()) {
        if (display.display == name) return display;
    }
    throw std::out_of_range("no display model " + name);
}

std::array<double, 3> ChancesOf(int plateNumber, const Simulated& simulated) {
    const auto i = static_cast<std::size_t>(plateNumber - 1);
    // A copy, because the halfway step below overwrites contrasts in it.
    PlateFigureParts parts =
        simulated.display ? simulated.display->plates.at(i) : PlateVisibilityTable().at(i);
    const Observer& below = simulated.observer;
    for (FigurePart& part : parts) {
        if (!simulated.halfway) break;
        ContrastBySeverity& ladder =
            below.type == ObserverType::Protan ? part.contrast.protan : part.contrast.deutan;
        // Entry s belongs to severity s + 1 tenths. For 5 tenths and a half, s is 4, and entry 4
        // becomes the mean of the rows for 5 and 6 tenths. The observer is still passed on as 5
        // tenths, so the mean has to replace that very entry. A halfway observer therefore needs a
        // severity of at least 1 and a row above it.
        const auto s = static_cast<std::size_t>(below.severityTenths - 1);
        ladder.at(s) = (ladder.at(s) + ladder.at(s + 1)) / 2;
    }
    std::array<double, 3> chances =
        OptionProbabilities(parts, BuiltInPlateAnswers().at(i), BuiltInPlateOptions().at(i), below);
    for (double& chance : chances) {
        // Mixes in an even choice among three and keeps the sum: with a share of 0.15, a chance of
        // 0.8 becomes 0.68 + 0.05 = 0.73.
        chance = (1 - simulated.randomShare) * chance + simulated.randomShare / 3;
    }
    return chances;
}

std::string ObserverName(const Simulated& simulated) {
    if (simulated.randomShare >= 1) return "random answerer";
    return VisionName(simulated) + ConditionsOf(simulated);
}

std::mt19937 EngineOf(const Simulated& simulated) {
    // Observers on sRGB answering every plate themselves keep the seeds they always had.
    const Observer& observer = simulated.observer;
    const std::string conditions = ConditionsOf(simulated);
    const unsigned apart = simulated.randomShare >= 1 ? HashOf(ObserverName(simulated))
                           : conditions.empty()       ? 0u
                                                      : HashOf(conditions);
    // Types lie 100 apart and a halfway observer adds 50, so severities below 50 tenths cannot run
    // into each other.
    return std::mt19937(20160127u + 100u * static_cast<unsigned>(observer.type) +
                        (simulated.halfway ? 50u : 0u) +
                        static_cast<unsigned>(observer.severityTenths) + apart);
}

PlateChances ChancesOfEveryPlate(const Simulated& simulated) {
    PlateChances chances;
    for (int n = 1; n <= PlateCount; ++n) chances.push_back(ChancesOf(n, simulated));
    return chances;
}

Readings SimulatedReadings(const PlateChances& chances, std::mt19937& engine) {
    const std::vector<Options>& options = BuiltInPlateOptions();
    Readings readings;
    for (std::size_t i = 0; i < options.size(); ++i) {
        // The engine's output is fixed by the standard; the library's distributions are not.
        double draw = static_cast<double>(engine()) / 4294967296.0;
        // Takes each option's chance off the draw until the rest falls within one. With chances
        // 0.2, 0.5 and 0.3, a draw of 0.6 leaves 0.4 after the first, which is below 0.5, so k is
        // 1. The third option takes whatever is left, so rounding in the sum cannot push k past
        // the end.
        std::size_t k = 0;
        while (k < 2 && draw >= chances.at(i)[k]) draw -= chances.at(i)[k++];
        readings.push_back(static_cast<Reading>(k) + FirstReading);
    }
    return readings;
}

// Works out all the chances again at each call; for many runs, use the overload that takes them
// ready-made.
Readings SimulatedReadings(const Simulated& simulated, std::mt19937& engine) {
    return SimulatedReadings(ChancesOfEveryPlate(simulated), engine);
}

}  // namespace core
