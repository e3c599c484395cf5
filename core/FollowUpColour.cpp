#include "core/FollowUpColour.h"

#include <cmath>

namespace core {

namespace {

const LinearRgbMatrix RgbToXyz{{{0.4124564, 0.3575761, 0.1804375},
                                {0.2126729, 0.7151522, 0.0721750},
                                {0.0193339, 0.1191920, 0.9503041}}};
const LinearRgbMatrix XyzToRgb{{{3.2404542, -1.5371385, -0.4985314},
                                {-0.9692660, 1.8760108, 0.0415560},
                                {0.0556434, -0.2040259, 1.0572252}}};
constexpr std::array<double, 3> WhiteXyz{0.95047, 1.0, 1.08883};

// Copunctal points of the confusion lines in u'v'.
constexpr std::array<double, 2> ProtanCopunctal{0.656, 0.501};
constexpr std::array<double, 2> DeutanCopunctal{-1.217, 0.783};
constexpr std::array<double, 2> TritanCopunctal{0.257, 0.000};

std::array<double, 2> UvOfXyz(const Rgb& xyz) {
    const double d = xyz[0] + 15 * xyz[1] + 3 * xyz[2];
    return {4 * xyz[0] / d, 9 * xyz[1] / d};
}

std::array<double, 2> GreyUv() {
    return UvOfXyz(WhiteXyz);
}

double LabF(double t) {
    constexpr double e = 6.0 / 29.0;
    return t > e * e * e ? std::cbrt(t) : t / (3 * e * e) + 4.0 / 29.0;
}

bool InsideGamut(const Rgb& linear) {
    for (double c : linear) {
        if (c < 0 || c > 1) return false;
    }
    return true;
}

std::array<double, 2> UnitFrom(const std::array<double, 2>& from, const std::array<double, 2>& to) {
    const double du = to[0] - from[0], dv = to[1] - from[1];
    const double length = std::hypot(du, dv);
    return {du / length, dv / length};
}

// Of a unit vector and its opposite, the one with more room in the gamut.
std::array<double, 2> RoomierOf(const std::array<double, 2>& unit) {
    const std::array<double, 2> opposite{-unit[0], -unit[1]};
    return GamutLimit(unit) >= GamutLimit(opposite) ? unit : opposite;
}

}  // namespace

double DecodedSrgb(double encoded) {
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double EncodedSrgb(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
}

Rgb Times(const LinearRgbMatrix& m, const Rgb& v) {
    Rgb out{};
    for (int r = 0; r < 3; ++r) out[r] = m[r][0] * v[0] + m[r][1] * v[1] + m[r][2] * v[2];
    return out;
}

double LuminanceOf(const Rgb& linear) {
    return Times(RgbToXyz, linear)[1];
}

std::array<double, 2> ChromaOf(const Rgb& linear) {
    const Rgb xyz = Times(RgbToXyz, linear);
    const double fx = LabF(xyz[0] / WhiteXyz[0]), fy = LabF(xyz[1] / WhiteXyz[1]),
                 fz = LabF(xyz[2] / WhiteXyz[2]);
    return {500 * (fx - fy), 200 * (fy - fz)};
}

Rgb ColourAtStep(const std::array<double, 2>& direction, double step, double luminance) {
    const std::array<double, 2> grey = GreyUv();
    const double u = grey[0] + step * direction[0], v = grey[1] + step * direction[1];
    // From u'v' and Y: X = Y·9u'/(4v'), Z = Y·(12 - 3u' - 20v')/(4v').
    const Rgb xyz{luminance * 9 * u / (4 * v), luminance,
                  luminance * (12 - 3 * u - 20 * v) / (4 * v)};
    return Times(XyzToRgb, xyz);
}

std::array<double, 2> StepDirection(ConfusionLine direction) {
    // Worked out once: each takes a few bisections of the gamut.
    static const std::array<std::array<double, 2>, 3> directions{
        RoomierOf(UnitFrom(ProtanCopunctal, GreyUv())),
        RoomierOf(UnitFrom(DeutanCopunctal, GreyUv())),
        RoomierOf(UnitFrom(TritanCopunctal, GreyUv()))};
    return directions[static_cast<std::size_t>(direction)];
}

std::array<double, 2> CatchDirection() {
    // Halfway between the deutan and the tritan lines: a change of both red against green and
    // yellow against blue, which no dichromat loses entirely.
    static const std::array<double, 2> direction = [] {
        const std::array<double, 2> d = StepDirection(ConfusionLine::Deutan);
        const std::array<double, 2> t = StepDirection(ConfusionLine::Tritan);
        return RoomierOf(UnitFrom({0, 0}, {d[0] + t[0], d[1] + t[1]}));
    }();
    return direction;
}

double GamutLimit(const std::array<double, 2>& direction) {
    double inside = 0, outside = 0.5;
    for (int i = 0; i < 40; ++i) {
        const double step = (inside + outside) / 2;
        const bool fits =
            InsideGamut(ColourAtStep(direction, step, GreyLuminance * (1 - LuminanceNoise))) &&
            InsideGamut(ColourAtStep(direction, step, GreyLuminance * (1 + LuminanceNoise)));
        (fits ? inside : outside) = step;
    }
    return inside;
}

double UvDistance(const Rgb& a, const Rgb& b) {
    const std::array<double, 2> ua = UvOfXyz(Times(RgbToXyz, a)), ub = UvOfXyz(Times(RgbToXyz, b));
    return std::hypot(ua[0] - ub[0], ua[1] - ub[1]);
}

}  // namespace core
