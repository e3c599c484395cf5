#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/ReadingModel.h"

// The model behind AssessReadings, for those who examine it (the tests, the page tests' cases):
// whom it weighs, what it expects of each of them and how it bands severities. The program
// itself only calls AssessReadings (core/Assessment.h).

namespace core {

// The extent band a severity (in tenths, 0 for normal vision) falls in.
LikelyExtent ExtentOfSeverity(int severityTenths);

// Every observer the assessment weighs: normal vision, protans and deutans of every severity,
// and the tritanope.
const std::vector<Observer>& AssessedObservers();

// Probability that the observer chooses each of plate n's three options, in the bank's order
// (OptionsOf the built-in bank). Throws std::out_of_range for a plate that does not exist.
std::array<double, 3> ExpectedChoices(int plateNumber, const Observer& observer);

// Log-likelihood of the readings for one observer.
double LogLikelihood(const std::vector<std::string>& readings, const Observer& observer);

}  // namespace core
