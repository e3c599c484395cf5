#pragma once

#include <array>
#include <random>
#include <string>
#include <vector>

#include "core/Reading.h"
#include "core/ReadingModel.h"
#include "tests/core/DisplayVisibilityTables.h"

namespace core {

// A simulated observer: one the visibility table lists, or one halfway between two of its
// severities (the middle of an extent band need not be a row of the table). What a plate shows
// the halfway observer is the mean of what it shows the two rows around him: measured through
// the interpolated matrices, it differs by at most a quarter of a ΔE*ab (the plate validator
// checks this).
//
// He may also look at another display than an sRGB one (DisplayVisibilityTables), and answer a
// share of the plates at random whatever he sees, as someone tapping through does.
struct Simulated {
    Observer observer;     // for a halfway observer, the table's severity just below his
    bool halfway = false;  // his severity is observer.severityTenths + 0.5 tenths
    const DisplayVisibility* display = nullptr;  // none: an sRGB display
    double randomShare = 0;                      // share of plates answered at random
};

// The display model of that name; throws std::out_of_range if there is none.
const DisplayVisibility& DisplayNamed(const std::string& name);

// Chances of the observer choosing each of plate n's three options, in the bank's order.
std::array<double, 3> ChancesOf(int plateNumber, const Simulated& simulated);

// "protan 0.55", "normal, greyscale", "normal, 5 % random", "random answerer".
std::string ObserverName(const Simulated& simulated);

// The engine of the observer's runs, seeded by who he is: the same runs on every platform.
std::mt19937 EngineOf(const Simulated& simulated);

// The chances of every plate's options for the observer, plate 1 first: worked out once for
// all his runs, since they are the same in each.
using PlateChances = std::vector<std::array<double, 3>>;
PlateChances ChancesOfEveryPlate(const Simulated& simulated);

// One run of the test by the observer, answering as the reading model says he does.
Readings SimulatedReadings(const PlateChances& chances, std::mt19937& engine);
Readings SimulatedReadings(const Simulated& simulated, std::mt19937& engine);

}  // namespace core
