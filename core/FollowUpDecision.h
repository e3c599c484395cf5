#pragma once

#include <vector>

#include "core/FollowUpEstimators.h"
#include "core/FollowUpFinding.h"
#include "core/ObserverWeighing.h"
#include "core/Reading.h"

namespace core {

// How the follow-up's finding is reached. Its measurements give a log-likelihood over the
// observers the plates' assessment weighs (FollowUpModel.h); the plates' readings, when there
// are any that fit some colour vision, give another over the same observers; the type and
// extent are read from their sum as the plates' assessment reads its own (ObserverWeighing.h).
// Answers that missed two catch trials, which every colour vision sees, fit no observer:
// Unreliable.

// Catch trials missed (a wrong side or "cannot see") from which the answers fit no colour
// vision: a slip on one is allowed, a second one is not.
inline constexpr int MissedCatchesUnreliable = 2;

// What the finding is decided from: the follow-up's estimators and the plates' evidence.
struct FollowUpEvidence {
    const ThresholdEstimator* protan = nullptr;
    const ThresholdEstimator* deutan = nullptr;
    const ThresholdEstimator* tritan = nullptr;
    const BrightnessEstimator* brightness = nullptr;
    // The plates' log-likelihood for each of AssessedObservers(); empty when there are no plate
    // readings or they fit no colour vision (PlateLogLikelihoods).
    const ObserverLogs* plateLogs = nullptr;
    int missedCatches = 0;
    int trials = 0;
};

FollowUpFinding DecideFinding(const FollowUpEvidence& evidence);

// Whether more trials are unlikely to change the type and extent: each decision the finding
// makes is clear of its limit by `margin` (natural log).
bool FindingSettled(const FollowUpEvidence& evidence, double margin);

// The log-likelihoods the plates' readings give each of AssessedObservers(), or none when there
// are no readings or they fit no colour vision (AssessReadings finds them unreliable).
ObserverLogs PlateLogLikelihoods(const Readings& readings);

}  // namespace core
