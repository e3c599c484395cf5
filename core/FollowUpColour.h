#pragma once

#include <array>

#include "core/FollowUp.h"
#include "core/MachadoMatrices.h"

namespace core {

// The colour arithmetic of the follow-up's pictures (sRGB, D65): linear light, CIE XYZ, CIE 1976
// u'v' and CIELAB's a* and b*. Components of sRGB and linear RGB are in [0, 1].

using Rgb = std::array<double, 3>;

double DecodedSrgb(double encoded);
double EncodedSrgb(double linear);
Rgb Times(const LinearRgbMatrix& m, const Rgb& v);
double LuminanceOf(const Rgb& linear);  // Y, 1 for white
// CIELAB's chromatic axes (a*, b*) of a linear-RGB colour.
std::array<double, 2> ChromaOf(const Rgb& linear);

// Mean luminance of the follow-up's dots; each dot's own luminance is this times a factor
// drawn between 1 - LuminanceNoise and 1 + LuminanceNoise.
inline constexpr double GreyLuminance = 0.2;
inline constexpr double LuminanceNoise = 0.3;

// The colour of luminance `luminance` whose chromaticity lies `step` u'v' units from the
// grey's along the direction (a unit vector in u'v'), as linear RGB; may fall outside [0, 1].
Rgb ColourAtStep(const std::array<double, 2>& direction, double step, double luminance);

// The unit u'v' vector a ring trial's step takes from the grey along a confusion line (away
// from the copunctal point or toward it, whichever leaves more room in the gamut).
std::array<double, 2> StepDirection(ConfusionLine direction);
// The direction of the catch trials: off every confusion line, so that every type of colour
// vision sees a large step along it.
std::array<double, 2> CatchDirection();

// The largest step (u'v' units) along a direction whose colours stay inside the sRGB gamut at
// every dot luminance.
double GamutLimit(const std::array<double, 2>& direction);

// u'v' distance between two linear-RGB colours.
double UvDistance(const Rgb& a, const Rgb& b);

}  // namespace core
