#pragma once

#include <vector>

#include "core/Assessment.h"
#include "core/ConfusionLine.h"
#include "core/FollowUpMeasures.h"

namespace core {

// What the follow-up finds (FollowUp::Finding): the likely type and extent of a red-green
// weakness from the pattern of its measurements, with the plates' readings when there are any,
// the thresholds, and the measures its chart shows.

// What was measured along one confusion line: the step the user needs, in u'v' units × 10⁻⁴,
// and the range normal eyes need on the same screen (scaled by the user's own tritan threshold,
// so that a dim screen or a long distance moves both alike).
struct FollowUpThreshold {
    ConfusionLine direction = ConfusionLine::Protan;
    double measured = 0;
    double normalLow = 0;
    double normalHigh = 0;
    bool atGamutLimit = false;  // not seen even at the largest step the screen can show
};

struct FollowUpFinding {
    LikelyType type = LikelyType::None;
    LikelyExtent extent = LikelyExtent::NoneFound;
    // Estimated severity (0 normal, 1.0 dichromat, as in Assessment.h's bands), or negative when
    // it is not reliable enough to show.
    double severity = -1;
    std::vector<FollowUpThreshold> thresholds;  // protan, deutan, tritan
    FollowUpMeasures measures;                  // what the finding rests on, against normal
    int trials = 0;                             // trials answered
};

}  // namespace core
