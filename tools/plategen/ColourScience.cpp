/*
 * Converts colours step by step from encoded sRGB through linear RGB and XYZ to Lab, where
 * DeltaEab measures distances. Apart from ClipToUnit nothing here limits its values, so
 * out-of-range input carries through.
 */
#include "tools/plategen/ColourScience.h"

#include <algorithm>
#include <cmath>

namespace plategen {

Vec3 Multiply(const Mat3& m, const Vec3& v) {
    Vec3 out{};
    for (int row = 0; row < 3; ++row) {
        out[row] = m[row][0] * v[0] + m[row][1] * v[1] + m[row][2] * v[2];
    }
    return out;
}

Vec3 ClipToUnit(const Vec3& v) {
    return {std::clamp(v[0], 0.0, 1.0), std::clamp(v[1], 0.0, 1.0), std::clamp(v[2], 0.0, 1.0)};
}

double SrgbToLinear(double encoded) {
    // Values up to the threshold, negative ones included, take the straight branch, so pow gets no
    // negative base.
    return encoded <= 0.04045 ? encoded / 12.92 : std::pow((encoded + 0.055) / 1.055, 2.4);
}

double LinearToSrgb(double linear) {
    return linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1.0 / 2.4) - 0.055;
}

Vec3 SrgbToLinear(const Vec3& encoded) {
    return {SrgbToLinear(encoded[0]), SrgbToLinear(encoded[1]), SrgbToLinear(encoded[2])};
}

Vec3 LinearToSrgb(const Vec3& linear) {
    return {LinearToSrgb(linear[0]), LinearToSrgb(linear[1]), LinearToSrgb(linear[2])};
}

Vec3 LinearRgbToXyz(const Vec3& linear) {
    // The rows sum to about 0.95047, 1 and 1.08883, the divisors in XyzToLab, so white comes out
    // as L* 100 with a* and b* near 0.
    static const Mat3 toXyz{{{0.4124564, 0.3575761, 0.1804375},
                             {0.2126729, 0.7151522, 0.0721750},
                             {0.0193339, 0.1191920, 0.9503041}}};
    return Multiply(toXyz, linear);
}

namespace {

// The straight part replaces the cube root's infinite slope at zero. It yields 4/29 for 0, which
// makes L* of black 116 * 4/29 - 16 = 0.
double LabCompress(double t) {
    constexpr double delta = 6.0 / 29.0;
    return t > delta * delta * delta ? std::cbrt(t) : t / (3.0 * delta * delta) + 4.0 / 29.0;
}

}  // namespace

Vec3 XyzToLab(const Vec3& xyz) {
    const double fx = LabCompress(xyz[0] / 0.95047);
    const double fy = LabCompress(xyz[1] / 1.0);
    const double fz = LabCompress(xyz[2] / 1.08883);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

Vec3 LinearRgbToLab(const Vec3& linear) {
    return XyzToLab(LinearRgbToXyz(linear));
}

double DeltaEab(const Vec3& lab1, const Vec3& lab2) {
    const double dl = lab1[0] - lab2[0];
    const double da = lab1[1] - lab2[1];
    const double db = lab1[2] - lab2[2];
    return std::sqrt(dl * dl + da * da + db * db);
}

}  // namespace plategen
