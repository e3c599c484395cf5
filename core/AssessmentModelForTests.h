#pragma once

#include <array>

#include "core/AssessmentModel.h"
#include "core/ReadingModel.h"

// What the tests and the page tests' cases examine besides the model the program weighs
// (core/AssessmentModel.h): what the assessment expects each observer to choose.

namespace core {

// Probability that the observer chooses each of plate n's three options, in the bank's order
// (OptionsOf the built-in bank). Throws std::out_of_range for a plate that does not exist.
std::array<double, 3> ExpectedChoices(int plateNumber, const Observer& observer);

}  // namespace core
