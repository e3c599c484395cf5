#pragma once

#include <string>

#include "PlateAnalysis.h"

// The table of separation figures, one row per plate, as plain text with aligned columns.
std::string PlateTableHeader();
std::string PlateTableRow(int plateNumber, const PlateSeparation& separation);
