#pragma once

#include <array>
#include <vector>

#include "core/PlateSizes.h"
#include "core/ReadingModel.h"

namespace core {

// What each of the built-in plates shows to each observer: the parts of its figure and how far
// apart every observer sees each part and the ground. The plate generator measures the committed
// plates and writes the table into PlateVisibilityTable.cpp; the plate validator checks it
// against them. Item n - 1 is plate n.
using PlateFigureParts = std::vector<FigurePart>;

const std::array<PlateFigureParts, PlateCount>& PlateVisibilityTable();

}  // namespace core
