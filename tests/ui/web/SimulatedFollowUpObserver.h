#pragma once

#include "core/FollowUp.h"

namespace web {

// A deutan of Machado severity 0.6 taking the follow-up, for the page tests: he looks at each
// trial's picture through the Machado deutan matrix of that severity (on linear sRGB) and
// answers from what he sees there. On a ring trial he compares the mean chromaticity (u′v′) of
// the ring's dots with the field's, whose random lightness tells nothing, and gives the gap's
// side only when the two differ by at least what he needs to see a ring; else 看不清. On a
// brightness trial he names the patch of the higher mean luminance as he sees it.
class SimulatedFollowUpDeutan {
  public:
    // His answer to `trial`, as core::FollowUp::Answer takes it.
    int AnswerTo(const core::FollowUpTrial& trial) const;
};

}  // namespace web
