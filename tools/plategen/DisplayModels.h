#pragma once

#include <string>
#include <vector>

#include "tools/plategen/ColourScience.h"

namespace plategen {

// Displays the plates may be seen on. An sRGB display decodes pixel values by the sRGB curve;
// others show the same file differently: a plain power-law gamma of 1.8 (washed out) or 2.6
// (dark and contrasty), a 6-bit panel that keeps 64 levels per channel, and a cheap panel whose
// primaries are pulled toward the grey of equal luminance (linear c' = 0.77 c + 0.23 Y(c),
// about 60 % of sRGB's gamut area), alone and with gamma 2.6.
//
// Some screens take colour away on purpose: a greyscale mode (bedtime and focus modes, colour
// filters for accessibility, e-ink) shows every pixel as the grey of its luminance, and a night
// filter (night mode, eye comfort, blue-light filter) scales the green and blue primaries down,
// more so the warmer it is set: mild (1, 0.9, 0.7), strong (1, 0.78, 0.45) and the warmest
// (1, 0.65, 0.25). Seen at once the filtered light is judged against daylight white; after a
// while the eye adapts to the filtered white (Bradford), which gives back part of what the
// filter took.
enum class DisplayModel {
    Srgb,
    Gamma18,
    Gamma26,
    SixBitPanel,
    NarrowGamut,
    NarrowGamutGamma26,
    Greyscale,
    NightMild,
    NightMildAdapted,
    NightStrong,
    NightStrongAdapted,
    NightWarmest,
    NightWarmestAdapted,
};

// The displays that show colour as well as they can: a test taken on them must be judged.
const std::vector<DisplayModel>& AllDisplayModels();
// The screens set to take colour away (greyscale and night filters), where no judgement of
// colour vision can hold.
const std::vector<DisplayModel>& ColourFilteringDisplayModels();
// Both lists above but sRGB, the display the plates are judged on.
std::vector<DisplayModel> EveryDisplayModelButSrgb();
std::string DisplayName(DisplayModel display);

// The light the display gives for a pixel value (sRGB components in [0, 1]), as linear sRGB.
Vec3 DisplayedLinear(DisplayModel display, const Vec3& srgb);

}  // namespace plategen
