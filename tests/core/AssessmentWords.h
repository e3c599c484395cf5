#pragma once

#include <string>
#include <vector>

#include "core/Assessment.h"

// The name of each likely type and extent of the assessment, for the tests' reports and the
// simulations' tables. What the finding shows the user is in its words (core/FindingWords.h).

namespace core {

// "none", "protan", "deutan", "yellow-blue", "unclear", "unreliable"
std::string TypeName(LikelyType type);
std::string ExtentName(LikelyExtent extent);  // "none found", "mild", "moderate", "strong"

// Every type and every extent, in the order of their declaration.
std::vector<LikelyType> EveryLikelyType();
std::vector<LikelyExtent> EveryLikelyExtent();

}  // namespace core
