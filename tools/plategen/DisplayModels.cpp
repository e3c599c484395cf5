/*
 * Predicts the linear light that different screens give off for an sRGB colour. DisplayedLinear
 * chooses the path: some models replace the decoding curve, others decode normally and then alter
 * the linear result, and the night models go through a filter table with optional adaptation of
 * the eye. The filter table also supplies the names of the night models. The lists at the end
 * group the models for callers that loop over them.
 */
#include "tools/plategen/DisplayModels.h"

#include <cmath>
#include <cstdio>

namespace plategen {

namespace {

// Share of each primary a narrow-gamut panel gives to the grey of the colour's own luminance.
constexpr double GreyPull = 0.23;

// A pure power curve without the straight section near black that SrgbToLinear has.
Vec3 PowerLaw(const Vec3& srgb, double gamma) {
    return {std::pow(srgb[0], gamma), std::pow(srgb[1], gamma), std::pow(srgb[2], gamma)};
}

// Six bits give 64 levels, so 0.5 becomes 32/63, about 0.508. The rounding belongs on encoded
// values, before decoding, because those are what the panel quantises.
Vec3 SixBitLevels(const Vec3& srgb) {
    Vec3 out{};
    for (int c = 0; c < 3; ++c) out[c] = std::round(srgb[c] * 63.0) / 63.0;
    return out;
}

// Mixes in the colour's own luminance, so brightness stays the same and only saturation drops.
// Linear red (1, 0, 0) has luminance 0.213 and becomes about (0.819, 0.049, 0.049); greys do not
// change.
Vec3 PulledTowardGrey(const Vec3& linear) {
    const double luminance = LinearRgbToXyz(linear)[1];
    Vec3 out{};
    for (int c = 0; c < 3; ++c) out[c] = (1.0 - GreyPull) * linear[c] + GreyPull * luminance;
    return out;
}

Vec3 Grey(const Vec3& linear) {
    const double luminance = LinearRgbToXyz(linear)[1];
    return {luminance, luminance, luminance};
}

// What a night filter leaves of each primary.
Vec3 NightFilterOf(DisplayModel display) {
    switch (display) {
        case DisplayModel::NightMild:
        case DisplayModel::NightMildAdapted:
            return {1.0, 0.9, 0.7};
        case DisplayModel::NightStrong:
        case DisplayModel::NightStrongAdapted:
            return {1.0, 0.78, 0.45};
        // Serves the warmest pair, but would also accept a model that is no night filter, so
        // callers must pass night models only.
        default:
            return {1.0, 0.65, 0.25};
    }
}

Vec3 Filtered(const Vec3& filter, const Vec3& linear) {
    return {filter[0] * linear[0], filter[1] * linear[1], filter[2] * linear[2]};
}

const Mat3 Bradford{
    {{0.8951, 0.2664, -0.1614}, {-0.7502, 1.7135, 0.0367}, {0.0389, -0.0685, 1.0296}}};
const Mat3 InverseBradford{{{0.9869929, -0.1470543, 0.1599627},
                            {0.4323053, 0.5183603, 0.0492912},
                            {-0.0085287, 0.0400428, 0.9684867}}};
// Inverse of the matrix in LinearRgbToXyz; the two must be changed together.
const Mat3 XyzToLinearRgb{{{3.2404542, -1.5371385, -0.4985314},
                           {-0.9692660, 1.8760108, 0.0415560},
                           {0.0556434, -0.2040259, 1.0572252}}};

// The colour that looks under daylight as `linear` looks to an eye adapted to the white
// `white` (both linear sRGB): Bradford's corresponding colour, not clipped.
Vec3 AdaptedToDaylight(const Vec3& linear, const Vec3& white) {
    const Vec3 coneWhite = Multiply(Bradford, LinearRgbToXyz(white));
    const Vec3 coneDaylight = Multiply(Bradford, LinearRgbToXyz({1.0, 1.0, 1.0}));
    Vec3 cones = Multiply(Bradford, LinearRgbToXyz(linear));
    // Scaling each cone response by daylight over white sends `white` itself to about (1, 1, 1).
    // Other colours can land outside [0, 1], and the caller gets them that way.
    for (int c = 0; c < 3; ++c) cones[c] *= coneDaylight[c] / coneWhite[c];
    return Multiply(XyzToLinearRgb, Multiply(InverseBradford, cones));
}

bool IsAdapted(DisplayModel display) {
    return display == DisplayModel::NightMildAdapted ||
           display == DisplayModel::NightStrongAdapted ||
           display == DisplayModel::NightWarmestAdapted;
}

Vec3 ThroughNightFilter(DisplayModel display, const Vec3& linear) {
    const Vec3 filter = NightFilterOf(display);
    const Vec3 shown = Filtered(filter, linear);
    // The filter doubles as the adapting white, because filtered full white (1, 1, 1) equals the
    // filter's own three factors.
    return IsAdapted(display) ? AdaptedToDaylight(shown, filter) : shown;
}

std::string FilterName(DisplayModel display) {
    const Vec3 filter = NightFilterOf(display);
    char name[48];
    // Green and blue are enough to tell the filters apart, as red is 1.0 in each. The mild adapted
    // model reads "night 0.90/0.70 adapted".
    std::snprintf(name, sizeof name, "night %.2f/%.2f%s", filter[1], filter[2],
                  IsAdapted(display) ? " adapted" : "");
    return name;
}

}  // namespace

const std::vector<DisplayModel>& ColourFilteringDisplayModels() {
    static const std::vector<DisplayModel> displays{
        DisplayModel::Greyscale,          DisplayModel::NightMild,
        DisplayModel::NightMildAdapted,   DisplayModel::NightStrong,
        DisplayModel::NightStrongAdapted, DisplayModel::NightWarmest,
        DisplayModel::NightWarmestAdapted};
    return displays;
}

// Holds only the models that do not filter colour; the greyscale and night ones are in the list
// above. Srgb must stay first, since EveryDisplayModelButSrgb drops the first entry by position.
const std::vector<DisplayModel>& AllDisplayModels() {
    static const std::vector<DisplayModel> displays{
        DisplayModel::Srgb,        DisplayModel::Gamma18,     DisplayModel::Gamma26,
        DisplayModel::SixBitPanel, DisplayModel::NarrowGamut, DisplayModel::NarrowGamutGamma26};
    return displays;
}

std::vector<DisplayModel> EveryDisplayModelButSrgb() {
    std::vector<DisplayModel> displays(AllDisplayModels().begin() + 1, AllDisplayModels().end());
    displays.insert(displays.end(), ColourFilteringDisplayModels().begin(),
                    ColourFilteringDisplayModels().end());
    return displays;
}

std::string DisplayName(DisplayModel display) {
    switch (display) {
        case DisplayModel::Srgb:
            return "sRGB";
        case DisplayModel::Gamma18:
            return "gamma 1.8";
        case DisplayModel::Gamma26:
            return "gamma 2.6";
        case DisplayModel::SixBitPanel:
            return "6-bit panel";
        case DisplayModel::NarrowGamut:
            return "60 % gamut";
        case DisplayModel::NarrowGamutGamma26:
            return "60 % gamut, gamma 2.6";
        case DisplayModel::Greyscale:
            return "greyscale";
        // An enumerator without a case of its own is named as a night filter here, and
        // DisplayedLinear treats it as one too, so a new model needs a case in both.
        default:
            return FilterName(display);
    }
}

Vec3 DisplayedLinear(DisplayModel display, const Vec3& srgb) {
    switch (display) {
        case DisplayModel::Srgb:
            break;
        case DisplayModel::Gamma18:
            return PowerLaw(srgb, 1.8);
        case DisplayModel::Gamma26:
            return PowerLaw(srgb, 2.6);
        case DisplayModel::SixBitPanel:
            return SrgbToLinear(SixBitLevels(srgb));
        case DisplayModel::NarrowGamut:
            return PulledTowardGrey(SrgbToLinear(srgb));
        case DisplayModel::NarrowGamutGamma26:
            return PulledTowardGrey(PowerLaw(srgb, 2.6));
        case DisplayModel::Greyscale:
            return Grey(SrgbToLinear(srgb));
        default:
            return ThroughNightFilter(display, SrgbToLinear(srgb));
    }
    return SrgbToLinear(srgb);
}

}  // namespace plategen
