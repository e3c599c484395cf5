/*
 * Computes the numbers by which an observer can tell colours apart. PerceivedFeatures first sends
 * a linear RGB colour through SimulateLinear, which applies the model's colour-blindness matrix,
 * and then converts the result to Lab. The simulation has to come first, as the matrices work on
 * linear RGB.
 */
#include "tools/plategen/VisionModels.h"

#include "tools/plategen/AnomalousVision.h"

namespace plategen {

namespace {

// Vienot, Brettel & Mollon (1999) in linear sRGB with Smith & Pokorny fundamentals.
const Mat3 ProtanopiaVienot{
    {{0.11238, 0.88762, 0.00000}, {0.11238, 0.88762, 0.00000}, {0.00401, -0.00401, 1.00000}}};
// The first two rows are equal, so red and green come out the same. Each row sums to 1, which
// keeps greys unchanged. Pure red gives a blue of -0.02234, which is why the products go through
// ClipToUnit.
const Mat3 DeuteranopiaVienot{
    {{0.29275, 0.70725, 0.00000}, {0.29275, 0.70725, 0.00000}, {-0.02234, 0.02234, 1.00000}}};
}  // namespace

// A new model has to be added to this list by hand, as well as to the switches below.
const std::vector<VisionModel>& AllVisionModels() {
    static const std::vector<VisionModel> models{
        VisionModel::Normal,        VisionModel::ProtanVienot,  VisionModel::DeutanVienot,
        VisionModel::ProtanMachado, VisionModel::DeutanMachado, VisionModel::TritanMachado,
        VisionModel::LightnessOnly};
    return models;
}

std::string ShortName(VisionModel model) {
    switch (model) {
        case VisionModel::Normal:
            return "normal";
        case VisionModel::ProtanVienot:
            return "protan-V";
        case VisionModel::DeutanVienot:
            return "deutan-V";
        case VisionModel::ProtanMachado:
            return "protan-M";
        case VisionModel::DeutanMachado:
            return "deutan-M";
        case VisionModel::TritanMachado:
            return "tritan-M";
        case VisionModel::LightnessOnly:
            return "L*";
    }
    // Reached only by a value that is none of the enumerators.
    return "?";
}

Vec3 SimulateLinear(VisionModel model, const Vec3& linearRgb) {
    switch (model) {
        case VisionModel::ProtanVienot:
            return ClipToUnit(Multiply(ProtanopiaVienot, linearRgb));
        case VisionModel::DeutanVienot:
            return ClipToUnit(Multiply(DeuteranopiaVienot, linearRgb));
        case VisionModel::ProtanMachado:
            // The anomalous matrices are taken at the last severity step, full dichromacy.
            return SeenThrough(AnomalousMatrix(RedGreenType::Protan, core::SeverityTenths),
                               linearRgb);
        case VisionModel::DeutanMachado:
            return SeenThrough(AnomalousMatrix(RedGreenType::Deutan, core::SeverityTenths),
                               linearRgb);
        case VisionModel::TritanMachado:
            return SeenThrough(TritanopiaMachado, linearRgb);
        case VisionModel::Normal:
        // Lightness-only vision leaves the colour as it is here; PerceivedFeatures drops the two
        // colour axes afterwards.
        case VisionModel::LightnessOnly:
            break;
    }
    return linearRgb;
}

// The length depends on the model, 1 or 3, so only features of the same model can be compared.
std::vector<double> PerceivedFeatures(VisionModel model, const Vec3& linearRgb) {
    const Vec3 lab = LinearRgbToLab(SimulateLinear(model, linearRgb));
    if (model == VisionModel::LightnessOnly) return {lab[0]};
    return {lab[0], lab[1], lab[2]};
}

}  // namespace plategen
