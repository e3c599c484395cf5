#pragma once

#include "core/FindingText.h"
#include "core/FindingWords.h"
#include "core/FollowUpFinding.h"

namespace core {

// What the online test tells the user after the follow-up, in plain words, in the same parts
// as the plates' finding: the likely type and extent (with the severity when it is shown), what
// else could explain the measurements (the warm-filter caution for a yellow-blue finding, a
// retake for answers that fit no colour vision), and that a screening is no diagnosis; in the
// words it is given (FindingWords.h).
FindingText FindingTextOf(const FollowUpFinding& finding, const FindingWords& words);

}  // namespace core
