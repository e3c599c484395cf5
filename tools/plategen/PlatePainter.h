#pragma once

#include <vector>

#include "DotPacking.h"
#include "DotPalette.h"
#include "RgbImage.h"

// Paints the dots on a pale paper ground, anti-aliased, each in a colour drawn from the
// palette for its class, in the order given.
RgbImage PaintPlate(int width, int height, const std::vector<Dot>& dots, const DotPalette& palette,
                    SeededRandom& random);
