#pragma once

#include <array>
#include <vector>

#include "core/Assessment.h"
#include "core/PlateSizes.h"
#include "core/Reading.h"
#include "core/ReadingModel.h"

// The model behind AssessReadings that the follow-up weighs its own measurements against: whom
// it weighs, how likely the readings are for each of them and how it bands severities.

namespace core {

// The extent band a severity (in tenths, 0 for normal vision) falls in.
LikelyExtent ExtentOfSeverity(int severityTenths);

// Every observer the assessment weighs: normal vision, protans and deutans of every severity,
// and the tritanope.
const std::vector<Observer>& AssessedObservers();

// Probability that an observer chooses each of a plate's three options, for every built-in
// plate, plate 1 first (from the table of what each plate shows to each observer).
using PlateChoices = std::array<std::array<double, 3>, PlateCount>;
PlateChoices ChoicesOf(const Observer& observer);

// Log-likelihood of the readings for one observer; a reading that is none of its plate's
// options tells nothing. Throws std::invalid_argument unless there is one reading per plate.
double LogLikelihood(const Readings& readings, const Observer& observer);

}  // namespace core
