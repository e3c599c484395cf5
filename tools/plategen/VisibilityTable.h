#pragma once

#include <string>
#include <vector>

#include "core/PlateVisibility.h"
#include "tools/common/DotPacking.h"
#include "tools/common/RgbImage.h"
#include "tools/plategen/DisplayModels.h"
#include "tools/plategen/PlateContrast.h"

namespace plategen {

// The dot colours of each part of plate n's figure, with the ground's, in the order of the
// plate's parts (PlateDesign); for a plate drawn in one piece, one item: all its figure dots.
std::vector<DotColours> FigurePartColours(int plateNumber, const tools::RgbImage& image,
                                          const std::vector<tools::Dot>& dots,
                                          DisplayModel display = DisplayModel::Srgb);

// The parts of plate n's figure as the reading model weighs them: each part's characters and its
// contrast against the ground for every observer, measured on the plate's pixels as `display`
// shows them. A plate drawn in one piece has one part, the whole answer.
core::PlateFigureParts MeasureFigureParts(int plateNumber, const tools::RgbImage& image,
                                          const std::vector<tools::Dot>& dots,
                                          DisplayModel display = DisplayModel::Srgb);

// The contrasts of the faintest part of plate n's figure, observer by observer: what decides
// whether he reads the whole figure (for a plate in one piece, its figure's contrasts).
PlateContrasts FaintestPartContrasts(int plateNumber, const tools::RgbImage& image,
                                     const std::vector<tools::Dot>& dots);

// The source text of the core's PlateVisibilityTable.cpp for the plates (item n - 1: plate n).
std::string FormatVisibilityTable(const std::vector<core::PlateFigureParts>& plates);

// What the plates show every observer on one display model.
struct DisplayedPlates {
    std::string name;  // DisplayName
    std::vector<core::PlateFigureParts> plates;
};

// The source text of the core tests' DisplayVisibilityTables.cpp: the table above, once per
// display.
std::string FormatDisplayVisibilityTables(const std::vector<DisplayedPlates>& displays);

}  // namespace plategen
