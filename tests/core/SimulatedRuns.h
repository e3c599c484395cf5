#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "tests/core/SimulatedObserver.h"

// What the assessment makes of simulated observers over many runs: for its tests and for the
// confusion tables docs/plates.md shows (assessment_tables).

namespace core {

inline constexpr int RunsPerObserver = 1000;

// How often the runs of one observer were given each type and each extent.
struct Outcomes {
    std::map<LikelyType, int> types;
    std::map<LikelyExtent, int> extents;

    double ShareOf(LikelyType type) const;
    double ShareOf(LikelyExtent extent) const;
};

// A thousand seeded runs per observer, assessed once for all who ask.
const Outcomes& OutcomesOf(const Simulated& simulated);

inline const std::vector<LikelyExtent> Bands{LikelyExtent::Mild, LikelyExtent::Moderate,
                                             LikelyExtent::Strong};

// The middle of an extent band: on a row of the table or halfway between two.
Simulated MiddleOf(LikelyExtent band, ObserverType type);

// Every observer of the table and the middles of the bands that fall between its rows, by
// severity.
std::vector<Simulated> SimulatedObservers();

// The display models whose names begin with "night".
std::vector<const DisplayVisibility*> NightFilters();

inline const Simulated RandomAnswerer{{ObserverType::Normal, 0}, false, nullptr, 1.0};
Simulated NormalAnsweringAtRandom(double share);
Simulated NormalOn(const DisplayVisibility& display);

// Observers whose answers may fit no colour vision: someone answering at random, a normal eye
// answering some plates at random, and a normal eye on each screen that takes colour away.
std::vector<Simulated> DoubtfulObservers();

// The simulated observers and then the doubtful ones: the rows of the confusion table.
std::vector<Simulated> ConfusionTableObservers();

// The confusion table: per observer, the share of runs given each type and each extent, in per
// cent.
std::string ConfusionTable();

}  // namespace core
