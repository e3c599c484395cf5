#include "VisionModels.h"

namespace {

// Vienot, Brettel & Mollon (1999) in linear sRGB with Smith & Pokorny fundamentals.
const Mat3 kProtanVienot{
    {{0.11238, 0.88762, 0.00000}, {0.11238, 0.88762, 0.00000}, {0.00401, -0.00401, 1.00000}}};
const Mat3 kDeutanVienot{
    {{0.29275, 0.70725, 0.00000}, {0.29275, 0.70725, 0.00000}, {-0.02234, 0.02234, 1.00000}}};
// Machado, Oliveira & Fernandes (2009) at severity 1.0.
const Mat3 kProtanMachado{{{0.152286, 1.052583, -0.204868},
                           {0.114503, 0.786281, 0.099216},
                           {-0.003882, -0.048116, 1.051998}}};
const Mat3 kDeutanMachado{{{0.367322, 0.860646, -0.227968},
                           {0.280085, 0.672501, 0.047413},
                           {-0.011820, 0.042940, 0.968881}}};

}  // namespace

const std::vector<VisionModel>& AllVisionModels() {
    static const std::vector<VisionModel> models{
        VisionModel::Normal,        VisionModel::ProtanVienot,  VisionModel::DeutanVienot,
        VisionModel::ProtanMachado, VisionModel::DeutanMachado, VisionModel::LightnessOnly};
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
        case VisionModel::LightnessOnly:
            return "L*";
    }
    return "?";
}

Vec3 SimulateLinear(VisionModel model, const Vec3& linearRgb) {
    switch (model) {
        case VisionModel::ProtanVienot:
            return ClipToUnit(Multiply(kProtanVienot, linearRgb));
        case VisionModel::DeutanVienot:
            return ClipToUnit(Multiply(kDeutanVienot, linearRgb));
        case VisionModel::ProtanMachado:
            return ClipToUnit(Multiply(kProtanMachado, linearRgb));
        case VisionModel::DeutanMachado:
            return ClipToUnit(Multiply(kDeutanMachado, linearRgb));
        case VisionModel::Normal:
        case VisionModel::LightnessOnly:
            break;
    }
    return linearRgb;
}

std::vector<double> PerceivedFeatures(VisionModel model, const Vec3& linearRgb) {
    const Vec3 lab = LinearRgbToLab(SimulateLinear(model, linearRgb));
    if (model == VisionModel::LightnessOnly) return {lab[0]};
    return {lab[0], lab[1], lab[2]};
}
