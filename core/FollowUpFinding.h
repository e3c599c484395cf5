#pragma once

#include <string>
#include <vector>

#include "core/FollowUp.h"
#include "core/FollowUpEstimators.h"

namespace core {

// How the follow-up's finding is reached. Its measurements give a log-likelihood over the
// observers the plates' assessment weighs (FollowUpModel.h); the plates' readings, when there
// are any that fit some colour vision, give another over the same observers; the type and
// extent are read from their sum as the plates' assessment reads its own. Answers that missed
// two catch trials, which every colour vision sees, fit no observer: Unreliable.

// Catch trials missed (a wrong side or "cannot see") from which the answers fit no colour
// vision: a slip on one is allowed, a second one is not.
inline constexpr int MissedCatchesUnreliable = 2;

struct FollowUpFindingInputs {
    const ThresholdEstimator* protan = nullptr;
    const ThresholdEstimator* deutan = nullptr;
    const ThresholdEstimator* tritan = nullptr;
    const BrightnessEstimator* brightness = nullptr;
    // The plates' log-likelihood for each of AssessedObservers(); empty when there are no plate
    // readings or they fit no colour vision (PlateLogLikelihoods).
    const std::vector<double>* plateLogs = nullptr;
    int missedCatches = 0;
    int trials = 0;
};

FollowUpFinding FindingOf(const FollowUpFindingInputs& inputs);

// Whether more trials are unlikely to change the type and extent: each decision the finding
// makes is clear of its limit by `margin` (natural log).
bool FindingSettled(const FollowUpFindingInputs& inputs, double margin);

// The log-likelihoods the plates' readings give each of AssessedObservers(), or none when there
// are no readings or they fit no colour vision (AssessReadings finds them unreliable).
std::vector<double> PlateLogLikelihoods(const Readings& readings);

}  // namespace core
