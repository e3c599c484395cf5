/*
 * Turns a plate's dot colours into one contrast figure per observer. An observer is passed as a
 * function on linear RGB, so matrix observers and named vision models share the same path: see
 * each dot, convert to Lab, average per class, take the distance of the two means.
 * VanishingSeverity then searches a finished severity ladder for the point where the figure is
 * lost.
 */
#include "tools/plategen/PlateContrast.h"

#include <functional>
#include <stdexcept>

namespace plategen {

namespace {

Vec3 MeanLab(const std::vector<Vec3>& colours, const std::function<Vec3(const Vec3&)>& see) {
    if (colours.empty()) throw std::invalid_argument("a class has no dots");
    Vec3 sum{};
    for (const Vec3& colour : colours) {
        // The observer acts on linear RGB, so it comes before the Lab conversion. Lab is not
        // linear, so averaging first and converting afterwards would give another mean.
        const Vec3 lab = LinearRgbToLab(see(colour));
        for (int i = 0; i < 3; ++i) sum[i] += lab[i];
    }
    const double count = static_cast<double>(colours.size());
    return {sum[0] / count, sum[1] / count, sum[2] / count};
}

double ContrastSeen(const DotColours& colours, const std::function<Vec3(const Vec3&)>& see) {
    return DeltaEab(MeanLab(colours.figure, see), MeanLab(colours.ground, see));
}

}  // namespace

double ContrastThrough(const Mat3& observer, const DotColours& colours) {
    return ContrastSeen(colours, [&observer](const Vec3& c) { return SeenThrough(observer, c); });
}

double ContrastUnder(VisionModel model, const DotColours& colours) {
    return ContrastSeen(colours, [model](const Vec3& c) { return SimulateLinear(model, c); });
}

PlateContrasts MeasureContrasts(const DotColours& colours) {
    PlateContrasts result;
    result.normal = ContrastUnder(VisionModel::Normal, colours);
    result.protanVienot = ContrastUnder(VisionModel::ProtanVienot, colours);
    result.deutanVienot = ContrastUnder(VisionModel::DeutanVienot, colours);
    result.tritan = ContrastThrough(TritanopiaMachado, colours);
    for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
        // Severity 0.1 sits at index 0; there is no slot for severity 0.
        const auto at = static_cast<std::size_t>(tenths - 1);
        result.protan[at] = ContrastThrough(AnomalousMatrix(RedGreenType::Protan, tenths), colours);
        result.deutan[at] = ContrastThrough(AnomalousMatrix(RedGreenType::Deutan, tenths), colours);
    }
    return result;
}

core::PartContrasts ToPartContrasts(const PlateContrasts& contrasts) {
    // Positional, so the order here must follow that of the target's members. The two Viénot
    // contrasts are not passed on.
    return {contrasts.normal, contrasts.protan, contrasts.deutan, contrasts.tritan};
}

int VanishingSeverity(const core::ContrastBySeverity& contrasts) {
    for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
        // The comparison is strict: a contrast equal to the limit still counts as seen. If index 3
        // is the first below it, the result is 4, that is severity 0.4; later entries are not
        // looked at, even if they rise again.
        if (contrasts[static_cast<std::size_t>(tenths - 1)] < core::VanishesBelow) return tenths;
    }
    return core::SeverityTenths + 1;
}

}  // namespace plategen
