#pragma once

#include <array>

namespace plategen {

// Colour arithmetic on sRGB (D65): decoding to linear light, CIE XYZ and CIELAB.
// Components of sRGB and linear RGB are in [0, 1].

using Vec3 = std::array<double, 3>;
using Mat3 = std::array<Vec3, 3>;  // row-major

Vec3 Multiply(const Mat3& m, const Vec3& v);
Vec3 ClipToUnit(const Vec3& v);

double SrgbToLinear(double encoded);
double LinearToSrgb(double linear);
Vec3 SrgbToLinear(const Vec3& encoded);
Vec3 LinearToSrgb(const Vec3& linear);

Vec3 LinearRgbToXyz(const Vec3& linear);
Vec3 XyzToLab(const Vec3& xyz);
Vec3 LinearRgbToLab(const Vec3& linear);

// Euclidean distance in (L*, a*, b*).
double DeltaEab(const Vec3& lab1, const Vec3& lab2);

}  // namespace plategen
