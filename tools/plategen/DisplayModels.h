#pragma once

#include <string>
#include <vector>

#include "ColourScience.h"

// Displays the plates may be seen on. An sRGB display decodes pixel values by the sRGB curve;
// others show the same file differently: a plain power-law gamma of 1.8 (washed out) or 2.6
// (dark and contrasty), a 6-bit panel that keeps 64 levels per channel, and a cheap panel whose
// primaries are pulled toward the grey of equal luminance (linear c' = 0.77 c + 0.23 Y(c),
// about 60 % of sRGB's gamut area), alone and with gamma 2.6.
enum class DisplayModel { Srgb, Gamma18, Gamma26, SixBitPanel, NarrowGamut, NarrowGamutGamma26 };

const std::vector<DisplayModel>& AllDisplayModels();
std::string DisplayName(DisplayModel display);

// The light the display gives for a pixel value (sRGB components in [0, 1]), as linear sRGB.
Vec3 DisplayedLinear(DisplayModel display, const Vec3& srgb);
