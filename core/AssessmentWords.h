#pragma once

#include <string>

#include "core/Assessment.h"

// The words for each likely type and extent of the assessment: its English name, for reports
// and tables, and the Chinese text the finding shows the user. Both come from one table per
// enum.

namespace core {

// "none", "protan", "deutan", "yellow-blue", "unclear", "unreliable"
std::string TypeName(LikelyType type);
std::string ExtentName(LikelyExtent extent);  // "none found", "mild", "moderate", "strong"

// The type as the finding names it, e.g. "红色觉异常（红色弱或红色盲）"; empty for None and
// Unreliable, which the finding words otherwise.
std::string TypeText(LikelyType type);
// "轻度", "中度", "重度"; empty for NoneFound.
std::string ExtentText(LikelyExtent extent);

}  // namespace core
