#pragma once

#include <vector>

#include "core/Assessment.h"

// What the tests of the assessment walk through; the program itself names types and extents one
// at a time (core/AssessmentWords.h).

namespace core {

// Every type and every extent, in the order of their declaration.
std::vector<LikelyType> EveryLikelyType();
std::vector<LikelyExtent> EveryLikelyExtent();

}  // namespace core
