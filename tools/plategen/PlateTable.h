#pragma once

#include <string>

#include "tools/plategen/PlateAnalysis.h"

namespace plategen {

// The tables of a plate's figures, one row per plate, as plain text with aligned columns.

// Dot counts, normal contrast and dot-by-dot separation under every way of seeing.
std::string PlateTableHeader();
std::string PlateTableRow(int plateNumber, const PlateSeparation& separation);

// Kind, grade, normal contrast (ΔE*ab), the severity at which the figure vanishes for protans and
// deutans, and the contrast left for a tritanope and the two Viénot dichromats.
std::string ContrastTableHeader();
std::string ContrastTableRow(int plateNumber, const PlateContrasts& contrast);

// "0.4" for 4 tenths, "never" beyond severity 1.0.
std::string SeverityText(int severityTenths);

}  // namespace plategen
