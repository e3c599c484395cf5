/*
 * Looks up or blends the matrix of a red-green observer and applies it to linear RGB.
 * Interpolation takes its rows from the same checked lookup.
 */
#include "tools/plategen/AnomalousVision.h"

#include <algorithm>
#include <stdexcept>

namespace plategen {

const Mat3& AnomalousMatrix(RedGreenType type, int severityTenths) {
    if (severityTenths < 1 || severityTenths > core::SeverityTenths) {
        throw std::out_of_range("severity out of range");
    }
    const SeverityLadder& ladder =
        type == RedGreenType::Protan ? ProtanomalyBySeverity : DeuteranomalyBySeverity;
    return ladder[static_cast<std::size_t>(severityTenths - 1)];
}

Mat3 InterpolatedAnomalousMatrix(RedGreenType type, double severity) {
    // The negated form refuses NaN as well.
    if (!(severity >= 0.0 && severity <= 1.0)) throw std::out_of_range("severity out of range");
    const double tenths = severity * core::SeverityTenths;
    // The cap keeps lower + 1 inside the table: severity 1.0 gives lower 9 and weight 1, the last
    // row exactly, while 0.25 blends rows 2 and 3 equally.
    const int lower = std::min(static_cast<int>(tenths), core::SeverityTenths - 1);
    const double weight = tenths - lower;
    const Mat3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const Mat3& from = lower == 0 ? identity : AnomalousMatrix(type, lower);
    const Mat3& to = AnomalousMatrix(type, lower + 1);
    Mat3 m{};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t c = 0; c < 3; ++c) m[r][c] = (1 - weight) * from[r][c] + weight * to[r][c];
    }
    return m;
}

Vec3 SeenThrough(const Mat3& observer, const Vec3& linearRgb) {
    return ClipToUnit(Multiply(observer, linearRgb));
}

}  // namespace plategen
