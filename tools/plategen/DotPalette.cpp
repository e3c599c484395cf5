#include "DotPalette.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Red against green at the ratio that lies halfway between the protan and deutan confusion
// lines of linear RGB (about -0.13 and -0.41 green per unit of red). A search over the green
// and blue parts of this step, scoring the worst of the four dichromat simulations against
// the colour difference a normal eye sees, found nothing better by more than a few per cent.
constexpr Vec3 kRedGreenStep{1.0, -0.26, 0.0};
// More blue, less red and green, at constant luminance.
constexpr Vec3 kYellowBlueStep{-0.0778, -0.0778, 1.0};

Vec3 Along(const Vec3& base, const Vec3& step, double amount) {
    return {base[0] + amount * step[0], base[1] + amount * step[1], base[2] + amount * step[2]};
}

DotPalette MakePalette(const Vec3& green, double redGreenStep) {
    // What a dichromat still sees of the step is mostly a lightness change (darker figure for
    // a protan, lighter for a deutan), which random lightness hides. With almost no blue in
    // the means that residue runs along each dot's own lightness ray, so the least lightness
    // noise hides it, and a normal eye is left a clearer hue step; a little yellow-blue noise
    // covers the rest.
    constexpr double lightnessSpread = 0.78;
    constexpr double yellowBlueSpread = 0.06;
    return {green, Along(green, kRedGreenStep, redGreenStep), lightnessSpread, yellowBlueSpread};
}

}  // namespace

DotPalette DotPalette::ForPlate(int plateNumber) {
    static const std::array<DotPalette, 3> palettes{
        MakePalette({0.06, 0.23, 0.03}, 0.23),  // ochre on grass green
        MakePalette({0.07, 0.22, 0.04}, 0.23),  // tan on leaf green
        MakePalette({0.05, 0.22, 0.03}, 0.23),  // orange-brown on bright green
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
