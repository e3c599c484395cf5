#include "tools/plategen/DotPalette.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "tools/plategen/PlateDesign.h"

namespace plategen {

namespace {

// Red against green at the ratio that lies halfway between the protan and deutan confusion
// lines of linear RGB (about -0.13 and -0.41 green per unit of red). A search over the green
// and blue parts of this step, scoring the worst of the four dichromat simulations against
// the colour difference a normal eye sees, found nothing better by more than a few per cent.
constexpr Vec3 RedGreenStep{1.0, -0.26, 0.0};
constexpr double FullRedGreenStep = 0.23;
// More blue, less red and green, at constant luminance.
constexpr Vec3 YellowBlueNoise{-0.0778, -0.0778, 1.0};
// More red, less green, at constant luminance.
constexpr Vec3 RedGreenNoise{1.0, -0.2973, 0.0};
// Along a tritan confusion line through a tan ground: mostly blue, a little less green. A
// search over directions found this one keeps 12 % of the normal eye's colour difference for
// the tritan simulation and about 90 % for both red-green dichromat simulations.
constexpr Vec3 TritanStep{0.11, -0.17, 0.98};

// What a dichromat still sees of the red-green step is mostly a lightness change (darker
// figure for a protan, lighter for a deutan), which random lightness hides. With almost no
// blue in the means that residue runs along each dot's own lightness ray, so the least
// lightness noise hides it, and a normal eye is left a clearer hue step; a little yellow-blue
// noise covers the rest.
constexpr double FullLightnessSpread = 0.78;
constexpr double FullYellowBlueSpread = 0.06;

constexpr std::array<Vec3, 3> Greens{{
    {0.06, 0.23, 0.03},  // ochre on grass green
    {0.07, 0.22, 0.04},  // tan on leaf green
    {0.05, 0.22, 0.03},  // orange-brown on bright green
}};

constexpr std::array<Vec3, 2> Tans{{
    {0.20, 0.18, 0.06},  // lilac on sand
    {0.22, 0.17, 0.06},  // lavender on light brown
}};
constexpr double FullYellowBlueStep = 0.09;
// Lightness noise hides the step's small lightness change; red-green noise keeps the plate
// looking like the others.
constexpr double YellowBlueLightnessSpread = 0.45;
constexpr double YellowBlueRedGreenSpread = 0.03;

// Classification plates. A step along one type's confusion line vanishes for that type only,
// but the other type keeps just a third of it or so, and an anomalous observer of severity
// 0.7 still sees a good part of a step his type confuses: one ground and two steps were
// searched for the most the reading type keeps while the losing type keeps below 8 ΔE*ab
// from severity 0.7 on. Protans keep about 11.5 of the part that deutans lose, and deutans
// about 11.5 of the part that protans lose, on the reddish grey ground below; a plate with a
// part for protans alone does better on its own ground (about 15.7). The part only normal
// vision reads takes the red-green step of the red-green plates, large enough to stay
// readable for a normal eye and gone for both types from severity 0.7 on; the part everyone
// reads adds blue, seen alike by every red-green observer.
struct ClassificationColours {
    Vec3 ground;
    Vec3 protansStep;  // read by protans, lost to deutans
    Vec3 deutansStep;  // read by deutans, lost to protans
    Vec3 normalStep;
    Vec3 everyoneStep;
    double lightnessSpread;
};

// Lightness noise small enough to leave the reading type the b* difference it sees of its part.
constexpr double ClassificationLightnessSpread = 0.6;
constexpr double ClassificationYellowBlueSpread = 0.02;

constexpr Vec3 EveryoneStep{0.0, 0.0, 0.15};

// For plates with parts for both types.
constexpr ClassificationColours BothTypesColours{{0.2698, 0.1518, 0.1919},
                                                 {-0.0919, 0.1037, 0.0194},
                                                 {0.2360, -0.0254, -0.0255},
                                                 {0.14, -0.0364, 0.0},
                                                 EveryoneStep,
                                                 ClassificationLightnessSpread};
// For plates with a part for protans alone.
constexpr ClassificationColours ProtansOnlyColours{
    {0.30, 0.15, 0.05},   {0.1732, -0.10, 0.0}, {},
    {0.14, -0.0364, 0.0}, EveryoneStep,         ClassificationLightnessSpread};
// For plates with no part for either type alone: the red-green plates' ground and step.
constexpr ClassificationColours NeitherTypeColours{
    {0.06, 0.23, 0.03}, {}, {}, {0.19, -0.0494, 0.0}, EveryoneStep, ClassificationLightnessSpread};

// For typing plates, read by protans and lost to deutans from severity 0.6 on: a brick-red
// figure on a brown ground. A search over grounds and steps, with the deutans of severity 0.6
// and beyond kept below 7.3 ΔE*ab, found no pair that leaves protans more than about 12.5 at
// every severity; normal vision sees about 25. The figure differs from its ground less than the
// classification plates' parts do, so less lightness noise keeps it plain to a normal eye dot
// by dot.
constexpr ClassificationColours TypingColours{
    {0.2545, 0.0775, 0.0303}, {0.0959, -0.0491, 0.0053}, {}, {}, {}, 0.4};

Vec3 Along(const Vec3& base, const Vec3& step, double amount) {
    return {base[0] + amount * step[0], base[1] + amount * step[1], base[2] + amount * step[2]};
}

DotPalette RedGreenPalette(const Vec3& green, double stepShare) {
    const double noise = NoiseShare(stepShare);
    return {green, Along(green, RedGreenStep, FullRedGreenStep * stepShare),
            FullLightnessSpread * noise, YellowBlueNoise, FullYellowBlueSpread * noise};
}

DotPalette YellowBluePalette(const Vec3& tan, double stepShare) {
    return {tan, Along(tan, TritanStep, FullYellowBlueStep * stepShare), YellowBlueLightnessSpread,
            RedGreenNoise, YellowBlueRedGreenSpread};
}

DotPalette ClassificationPalette(const PlateDesign& design) {
    bool forProtans = false;
    bool forDeutans = false;
    for (int j = 0; j < design.partCount; ++j) {
        forProtans |= design.parts[static_cast<std::size_t>(j)].readers == PartReaders::Protans;
        forDeutans |= design.parts[static_cast<std::size_t>(j)].readers == PartReaders::Deutans;
    }
    const ClassificationColours& colours = design.kind == PlateKind::Typing ? TypingColours
                                           : forDeutans                     ? BothTypesColours
                                           : forProtans                     ? ProtansOnlyColours
                                                                            : NeitherTypeColours;
    DotPalette palette{colours.ground, colours.ground, colours.lightnessSpread, YellowBlueNoise,
                       ClassificationYellowBlueSpread};
    const auto mean = [&](PartReaders readers, const Vec3& step) {
        palette.partMeans[static_cast<std::size_t>(readers)] = Along(colours.ground, step, 1.0);
    };
    mean(PartReaders::Protans, colours.protansStep);
    mean(PartReaders::Deutans, colours.deutansStep);
    mean(PartReaders::NormalOnly, colours.normalStep);
    mean(PartReaders::Everyone, colours.everyoneStep);
    return palette;
}

}  // namespace

double NoiseShare(double stepShare) {
    // Measured: 45 % of the full step with 60 % of the full noise keeps the normal eye's
    // dot-by-dot separation at 0.99 and the dichromats' at 0.61 or less, where the step alone
    // would drop the normal eye's to 0.84. The noise shrinks as the step's 0.64th power.
    return std::pow(stepShare, 0.64);
}

DotPalette DotPalette::ForPlate(int plateNumber, double stepShare) {
    const PlateDesign design = DesignOfPlate(plateNumber);
    if (design.partCount > 0) return ClassificationPalette(design);
    if (design.kind == PlateKind::YellowBlue) {
        return YellowBluePalette(Tans[static_cast<std::size_t>(plateNumber) % Tans.size()],
                                 stepShare);
    }
    return RedGreenPalette(Greens[static_cast<std::size_t>(plateNumber) % Greens.size()],
                           stepShare);
}

Vec3 DotPalette::DrawDotColour(const tools::Dot& dot, tools::SeededRandom& random) const {
    // Flat distributions: for the same spread they hide a small shift of the mean better
    // than bell-shaped ones, whose crowded middle lets a threshold pick the shift up.
    const double shift = random.Uniform(-noiseSpread, noiseSpread);
    const double lightness = std::exp(random.Uniform(-lightnessSpread, lightnessSpread));
    const Vec3& mean = !dot.figure     ? groundMean
                       : dot.part == 0 ? figureMean
                                       : partMeans[static_cast<std::size_t>(dot.part)];
    const Vec3 shifted = Along(mean, noiseAxis, shift);
    const Vec3 linear{shifted[0] * lightness, shifted[1] * lightness, shifted[2] * lightness};
    return LinearToSrgb(ClipToUnit(linear));
}

}  // namespace plategen
