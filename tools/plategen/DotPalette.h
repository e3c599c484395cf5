#pragma once

#include <array>

#include "tools/common/DotPacking.h"
#include "tools/common/SeededRandom.h"
#include "tools/plategen/ColourScience.h"

namespace plategen {

// The colours of a plate's dots. Figure and ground means differ along one direction of linear
// RGB that a normal eye sees clearly and the observers the plate is meant to defeat hardly see
// at all: red against green, between the protan and deutan confusion lines, on red-green
// plates; blue against yellow, along a tritan confusion line, on yellow-blue plates. Every
// dot, figure or ground alike, then gets its own random lightness and its own random shift
// along a second colour direction (yellow-blue on red-green plates, red-green on yellow-blue
// ones): what little of the step those observers still see drowns in that variation.
// Classification plates give each part of the figure a mean of its own (see DotPalette.cpp).
struct DotPalette {
    Vec3 groundMean;         // linear RGB
    Vec3 figureMean;         // linear RGB
    double lightnessSpread;  // dot colour is scaled by exp(u), u uniform in [-spread, spread]
    Vec3 noiseAxis;          // the second colour direction, at constant luminance
    double noiseSpread;      // largest step along noiseAxis
    // Classification plates: the mean of each part, by Dot::part; figureMean is unused there.
    std::array<Vec3, 5> partMeans{};

    // The palette of the plate's kind, in one of a few hues chosen by plate number for
    // variety, with `stepShare` of the kind's full figure/ground step.
    static DotPalette ForPlate(int plateNumber, double stepShare);

    // A random colour for the dot, by its class and part, in sRGB [0, 1], inside the gamut.
    Vec3 DrawDotColour(const tools::Dot& dot, tools::SeededRandom& random) const;
};

// How much of the full noise a red-green plate gets with `stepShare` of the full step: a small
// step leaves a small residue to hide, so its noise shrinks with it, and the normal eye keeps
// seeing the figure dot by dot.
double NoiseShare(double stepShare);

}  // namespace plategen
