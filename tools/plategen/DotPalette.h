#pragma once

#include "ColourScience.h"
#include "PlateRandom.h"

// The colours of a plate's dots. Figure and ground means differ along a red-green direction
// of linear RGB chosen between the protan and deutan confusion directions, so what a normal
// eye sees as a clear hue step is nearly invisible to both kinds of red-green dichromat.
// Every dot, figure or ground alike, then gets its own random lightness and yellow-blue
// shift: what little of the step a dichromat can still see drowns in that variation.
struct DotPalette {
    Vec3 groundMean;          // linear RGB
    Vec3 figureMean;          // linear RGB
    double lightnessSpread;   // dot colour is scaled by exp(u), u uniform in [-spread, spread]
    double yellowBlueSpread;  // largest step along the constant-luminance blue axis

    // One of a few validated palettes, chosen by plate number for variety.
    static DotPalette ForPlate(int plateNumber);

    // A random dot colour of the given class, in sRGB [0, 1], inside the gamut.
    Vec3 DrawDotColour(bool figure, PlateRandom& random) const;
};
