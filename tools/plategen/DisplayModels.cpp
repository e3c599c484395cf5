#include "DisplayModels.h"

#include <cmath>

namespace {

// Share of each primary a narrow-gamut panel gives to the grey of the colour's own luminance.
constexpr double GreyPull = 0.23;

Vec3 PowerLaw(const Vec3& srgb, double gamma) {
    return {std::pow(srgb[0], gamma), std::pow(srgb[1], gamma), std::pow(srgb[2], gamma)};
}

Vec3 SixBitLevels(const Vec3& srgb) {
    Vec3 out{};
    for (int c = 0; c < 3; ++c) out[c] = std::round(srgb[c] * 63.0) / 63.0;
    return out;
}

Vec3 PulledTowardGrey(const Vec3& linear) {
    const double luminance = LinearRgbToXyz(linear)[1];
    Vec3 out{};
    for (int c = 0; c < 3; ++c) out[c] = (1.0 - GreyPull) * linear[c] + GreyPull * luminance;
    return out;
}

}  // namespace

const std::vector<DisplayModel>& AllDisplayModels() {
    static const std::vector<DisplayModel> displays{
        DisplayModel::Srgb,        DisplayModel::Gamma18,     DisplayModel::Gamma26,
        DisplayModel::SixBitPanel, DisplayModel::NarrowGamut, DisplayModel::NarrowGamutGamma26};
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
    }
    return "?";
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
    }
    return SrgbToLinear(srgb);
}
