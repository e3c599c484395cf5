#pragma once

#include <array>
#include <vector>

#include "core/ReadingModel.h"
#include "tools/plategen/AnomalousVision.h"
#include "tools/plategen/VisionModels.h"

namespace plategen {

// How far apart an observer sees a plate's figure and ground: the CIELAB distance between the
// mean colour of the figure's dots and the mean colour of the ground's dots, each dot as that
// observer perceives it.

// VanishesBelow and ReadableFrom (ReadingModel.h) say when a figure has vanished for an
// observer and when it is readable.

// Every plate keeps at least this much for normal vision, so that none is hard for a normal
// eye whatever the display.
constexpr double NormalContrastAtLeast = 18.0;

// Dot colours of one plate in linear RGB, by class.
struct DotColours {
    std::vector<Vec3> figure;
    std::vector<Vec3> ground;
};

struct PlateContrasts {
    double normal = 0;
    double protanVienot = 0;
    double deutanVienot = 0;
    double tritan = 0;
    core::ContrastBySeverity protan{};
    core::ContrastBySeverity deutan{};

    const core::ContrastBySeverity& Of(RedGreenType type) const {
        return type == RedGreenType::Protan ? protan : deutan;
    }
};

// Throws std::invalid_argument when either class has no dot.
double ContrastThrough(const Mat3& observer, const DotColours& colours);
double ContrastUnder(VisionModel model, const DotColours& colours);

PlateContrasts MeasureContrasts(const DotColours& colours);

// The contrasts the reading model weighs: normal vision, the Machado ladders and the tritanope.
core::PartContrasts ToPartContrasts(const PlateContrasts& contrasts);

// The least severity, in tenths, at which the contrast has fallen below VanishesBelow;
// SeverityTenths + 1 when the figure never vanishes.
int VanishingSeverity(const core::ContrastBySeverity& contrasts);

}  // namespace plategen
