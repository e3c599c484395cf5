#pragma once

#include <vector>

#include "tools/common/DotPacking.h"
#include "tools/common/RgbImage.h"
#include "tools/plategen/DotPalette.h"

namespace plategen {

// Paints the dots on a pale paper ground, anti-aliased, each in a colour drawn from the
// palette for its class, in the order given.
tools::RgbImage PaintPlate(int width, int height, const std::vector<tools::Dot>& dots,
                           const DotPalette& palette, tools::SeededRandom& random);

}  // namespace plategen
