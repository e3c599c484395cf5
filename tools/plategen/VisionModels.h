#pragma once

#include <string>
#include <vector>

#include "tools/plategen/ColourScience.h"

namespace plategen {

// The ways of seeing a plate's dots are judged under: normal trichromacy, four simulations of
// red-green dichromacy, one of tritanopia, and lightness alone.
enum class VisionModel {
    Normal,
    ProtanVienot,
    DeutanVienot,
    ProtanMachado,
    DeutanMachado,
    TritanMachado,
    LightnessOnly,
};

const std::vector<VisionModel>& AllVisionModels();
std::string ShortName(VisionModel model);

// The colour a viewer of `model` perceives for a linear-RGB colour, as CIELAB features.
// LightnessOnly keeps L* alone; the others give (L*, a*, b*).
std::vector<double> PerceivedFeatures(VisionModel model, const Vec3& linearRgb);

// The dichromat's colour in linear RGB (identity for Normal and LightnessOnly).
Vec3 SimulateLinear(VisionModel model, const Vec3& linearRgb);

}  // namespace plategen
