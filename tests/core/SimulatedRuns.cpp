/*
 * Runs simulated observers through the assessment and turns the tallies into shares and a printed
 * table. ConfusionTable takes its rows from the lists of simulated and doubtful observers; for
 * each row OutcomesOf draws the readings, assesses them and keeps the tallies until the program
 * ends, so that tests and table share one set of runs. The shares divide by RunsPerObserver, so
 * they hold only for tallies of that many runs.
 */
#include "tests/core/SimulatedRuns.h"

#include <cstdio>
#include <random>

#include "core/AssessmentModelForTests.h"
#include "tests/core/AssessmentWords.h"

namespace core {

// A type no run was given has no entry and counts as 0; 250 runs of 1000 give 0.25. Dividing by a
// double keeps the fraction.
double Outcomes::ShareOf(LikelyType type) const {
    const auto found = types.find(type);
    return found == types.end() ? 0.0 : found->second / double(RunsPerObserver);
}

double Outcomes::ShareOf(LikelyExtent extent) const {
    const auto found = extents.find(extent);
    return found == extents.end() ? 0.0 : found->second / double(RunsPerObserver);
}

const Outcomes& OutcomesOf(const Simulated& simulated) {
    // Kept by name, so observers that ObserverName words alike share one entry. A std::map leaves
    // its elements in place when others are added, so a returned reference stays valid after later
    // calls.
    static std::map<std::string, Outcomes> all;
    const std::string name = ObserverName(simulated);
    auto found = all.find(name);
    if (found == all.end()) {
        // Each observer has a seed of his own, whoever asks first.
        std::mt19937 engine = EngineOf(simulated);
        const PlateChances chances = ChancesOfEveryPlate(simulated);
        Outcomes outcomes;
        for (int run = 0; run < RunsPerObserver; ++run) {
            const Assessment a = AssessReadings(SimulatedReadings(chances, engine));
            ++outcomes.types[a.type];
            ++outcomes.extents[a.extent];
        }
        found = all.emplace(name, outcomes).first;
    }
    return found->second;
}

// Finds the band's first and last tenths and halves their sum. The strong band runs from 7 to 10:
// 17 / 2 gives 8 and the odd sum sets halfway, so its middle is 0.85. The band must hold at least
// one severity, or both ends stay at -1.
Simulated MiddleOf(LikelyExtent band, ObserverType type) {
    int first = -1, last = -1;
    for (int tenths = 0; tenths <= SeverityTenths; ++tenths) {
        if (ExtentOfSeverity(tenths) != band) continue;
        if (first < 0) first = tenths;
        last = tenths;
    }
    return {{type, (first + last) / 2}, (first + last) % 2 != 0};
}

std::vector<Simulated> SimulatedObservers() {
    std::vector<Simulated> observers{{{ObserverType::Normal, 0}}};
    const std::vector<ObserverType> redGreen{ObserverType::Protan, ObserverType::Deutan};
    for (int tenths = 1; tenths <= SeverityTenths; ++tenths) {
        for (ObserverType type : redGreen) observers.push_back({{type, tenths}});
        for (ObserverType type : redGreen) {
            for (LikelyExtent band : Bands) {
                const Simulated middle = MiddleOf(band, type);
                // A middle that falls on a table row is listed already, so only halfway ones are
                // added, after the rows of the severity just below.
                if (middle.halfway && middle.observer.severityTenths == tenths) {
                    observers.push_back(middle);
                }
            }
        }
    }
    observers.push_back({{ObserverType::Tritan, SeverityTenths}});
    return observers;
}

std::vector<const DisplayVisibility*> NightFilters() {
    std::vector<const DisplayVisibility*> filters;
    for (const DisplayVisibility& display : DisplayVisibilityTables()) {
        if (display.display.rfind("night", 0) == 0) filters.push_back(&display);
    }
    return filters;
}

Simulated NormalAnsweringAtRandom(double share) {
    return {{ObserverType::Normal, 0}, false, nullptr, share};
}

// Keeps the display's address, so the display must outlive the observer returned.
Simulated NormalOn(const DisplayVisibility& display) {
    return {{ObserverType::Normal, 0}, false, &display};
}

std::vector<Simulated> DoubtfulObservers() {
    std::vector<Simulated> observers{RandomAnswerer, NormalAnsweringAtRandom(0.05),
                                     NormalAnsweringAtRandom(0.15),
                                     NormalOn(DisplayNamed("greyscale"))};
    for (const DisplayVisibility* filter : NightFilters()) observers.push_back(NormalOn(*filter));
    return observers;
}

std::vector<Simulated> ConfusionTableObservers() {
    std::vector<Simulated> observers = SimulatedObservers();
    for (const Simulated& doubtful : DoubtfulObservers()) observers.push_back(doubtful);
    return observers;
}

namespace {

std::string HeaderRow() {
    std::string row = "observer                        ";
    for (LikelyType type : EveryLikelyType()) {
        // Pads to the 14 characters RowOf prints per type: two spaces, eleven for the number and
        // the per cent sign. The subtraction is unsigned, so a name must not be longer than 12.
        row += "  " + std::string(12 - TypeName(type).size(), ' ') + TypeName(type);
    }
    row += "  |";
    for (LikelyExtent extent : EveryLikelyExtent()) {
        row += "  " + std::string(10 - ExtentName(extent).size(), ' ') + ExtentName(extent);
    }
    return row + '\n';
}

std::string RowOf(const Simulated& observer) {
    const Outcomes& outcomes = OutcomesOf(observer);
    char cell[48];
    std::snprintf(cell, sizeof cell, "%-32s", ObserverName(observer).c_str());
    std::string row = cell;
    for (LikelyType type : EveryLikelyType()) {
        std::snprintf(cell, sizeof cell, "  %11.1f%%", 100 * outcomes.ShareOf(type));
        row += cell;
    }
    row += "  |";
    for (LikelyExtent extent : EveryLikelyExtent()) {
        std::snprintf(cell, sizeof cell, "  %9.1f%%", 100 * outcomes.ShareOf(extent));
        row += cell;
    }
    return row + '\n';
}

}  // namespace

std::string ConfusionTable() {
    std::string table = HeaderRow();
    for (const Simulated& observer : ConfusionTableObservers()) table += RowOf(observer);
    return table;
}

}  // namespace core
