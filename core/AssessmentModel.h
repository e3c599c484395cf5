#pragma once

#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/ReadingModel.h"

// The model behind AssessReadings that the follow-up weighs its own measurements against: whom
// it weighs, how likely the readings are for each of them and how it bands severities.

namespace core {

// The extent band a severity (in tenths, 0 for normal vision) falls in.
LikelyExtent ExtentOfSeverity(int severityTenths);

// Every observer the assessment weighs: normal vision, protans and deutans of every severity,
// and the tritanope.
const std::vector<Observer>& AssessedObservers();

// Log-likelihood of the readings for one observer.
double LogLikelihood(const Readings& readings, const Observer& observer);

}  // namespace core
