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
    const std::vector<std::string>* plateReadings = nullptr;  // empty: none
    int missedCatches = 0;
    int trials = 0;
};

FollowUpFinding FindingOf(const FollowUpFindingInputs& inputs);

}  // namespace core
