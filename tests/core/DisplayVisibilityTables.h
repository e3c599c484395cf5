#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/PlateVisibility.h"

namespace core {

// What each plate shows to each observer when a display other than an sRGB one shows it: poorer
// panels, a greyscale screen and night filters (the plate generator's display models). The core
// itself weighs readings by the sRGB table; the tests simulate observers on these displays to
// see what the assessment makes of them.
struct DisplayVisibility {
    std::string display;  // the display model's name, e.g. "greyscale"
    std::array<PlateFigureParts, PlateCount> plates;
};

const std::vector<DisplayVisibility>& DisplayVisibilityTables();

}  // namespace core
