#pragma once

#include <string>

#include "core/Assessment.h"

// The name of each likely type and extent of the assessment, for reports and tables. What the
// finding shows the user is in its words (FindingWords.h).

namespace core {

// "none", "protan", "deutan", "yellow-blue", "unclear", "unreliable"
std::string TypeName(LikelyType type);
std::string ExtentName(LikelyExtent extent);  // "none found", "mild", "moderate", "strong"

}  // namespace core
