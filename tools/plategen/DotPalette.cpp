#include "DotPalette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Red against green at the ratio that lies halfway between the protan and deutan confusion
// lines of linear RGB (about -0.13 and -0.41 green per unit of red).
constexpr Vec3 kRedGreenStep{1.0, -0.26, 0.0};
// More blue, less red and green, at constant luminance.
constexpr Vec3 kYellowBlueStep{-0.0778, -0.0778, 1.0};

Vec3 Along(const Vec3& base, const Vec3& step, double amount) {
    return {base[0] + amount * step[0], base[1] + amount * step[1], base[2] + amount * step[2]};
}

DotPalette MakePalette(const Vec3& green, double redGreenStep, bool figureIsRed) {
    const Vec3 red = Along(green, kRedGreenStep, redGreenStep);
    constexpr double lightnessSpread = 1.0;
    constexpr double yellowBlueSpread = 0.08;
    return figureIsRed ? DotPalette{green, red, lightnessSpread, yellowBlueSpread}
                       : DotPalette{red, green, lightnessSpread, yellowBlueSpread};
}

}  // namespace

DotPalette DotPalette::ForPlate(int plateNumber) {
    static const std::array<DotPalette, 3> palettes{
        MakePalette({0.10, 0.20, 0.12}, 0.18, true),  // orange on olive green
        MakePalette({0.09, 0.21, 0.14}, 0.18, true),  // tan on sea green
        MakePalette({0.12, 0.22, 0.10}, 0.18, true),  // red-brown on yellow-green
    };
    return palettes[static_cast<std::size_t>(plateNumber) % palettes.size()];
}

Vec3 DotPalette::DrawDotColour(bool figure, PlateRandom& random) const {
    // Flat distributions: for the same spread they hide a small shift of the mean better
    // than bell-shaped ones, whose crowded middle lets a threshold pick the shift up.
    const double yellowBlue = random.Uniform(-yellowBlueSpread, yellowBlueSpread);
    const double lightness = std::exp(random.Uniform(-lightnessSpread, lightnessSpread));
    const Vec3 shifted = Along(figure ? figureMean : groundMean, kYellowBlueStep, yellowBlue);
    const Vec3 linear{shifted[0] * lightness, shifted[1] * lightness, shifted[2] * lightness};
    return LinearToSrgb(ClipToUnit(linear));
}
