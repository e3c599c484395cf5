#pragma once

#include <map>
#include <vector>

#include "tools/common/DotPacking.h"
#include "tools/common/RgbImage.h"
#include "tools/plategen/DisplayModels.h"
#include "tools/plategen/PlateContrast.h"
#include "tools/plategen/VisionModels.h"

namespace plategen {

// Mean linear-RGB colour of a dot's interior: the pixels whose centres lie at least one pixel
// inside its rim, so anti-aliasing and the neighbours' colours stay out; a dot too small for
// that is read at the pixel under its centre. Pixels are shown on `display`.
Vec3 DotInteriorMean(const tools::RgbImage& image, const tools::Dot& dot,
                     DisplayModel display = DisplayModel::Srgb);

// The interior colours of all dots, by class.
DotColours CollectDotColours(const tools::RgbImage& image, const std::vector<tools::Dot>& dots,
                             DisplayModel display = DisplayModel::Srgb);

// The interior colours of one part's dots (Dot::part) as the figure, and of all ground dots.
DotColours CollectPartColours(const tools::RgbImage& image, const std::vector<tools::Dot>& dots,
                              int part, DisplayModel display = DisplayModel::Srgb);

struct PlateSeparation {
    std::map<VisionModel, double> accuracy;  // balanced accuracy per way of seeing
    PlateContrasts contrast;                 // between class mean colours, per observer
    int figureDots = 0;
    int groundDots = 0;
};

// Throws std::invalid_argument when either class has no dot.
PlateSeparation AnalysePlate(const tools::RgbImage& image, const std::vector<tools::Dot>& dots);

}  // namespace plategen
