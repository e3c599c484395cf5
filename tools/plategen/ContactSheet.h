#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "tools/common/DotPacking.h"
#include "tools/common/RgbImage.h"
#include "tools/plategen/ColourScience.h"

namespace plategen {

// What an observer makes of one sRGB colour (components in [0, 1]).
using PixelObserver = std::function<Vec3(const Vec3& srgb)>;

// All plates side by side in rows of `columns`, numbered, each as `observer` would see it and
// cut to the part that the window's plate box shows.
QImage RenderContactSheet(const std::vector<tools::RgbImage>& plates, int columns,
                          const PixelObserver& observer);

// A plate with its number, and an observer with his name.
struct NumberedPlate {
    int number = 0;
    tools::RgbImage image;
};
struct NamedObserver {
    std::string name;
    PixelObserver see;
};

// The plates side by side, one row per observer, each cell labelled with the plate's number
// and the observer's name and cut to the part that the plate box shows.
QImage RenderObserverGrid(const std::vector<NumberedPlate>& plates,
                          const std::vector<NamedObserver>& observers);

// A plate redrawn from its manifest alone: figure dots black, ground dots light grey. Shows
// what the dot layout makes of the figure, whatever the colours.
tools::RgbImage DrawDotClasses(int width, int height, const std::vector<tools::Dot>& dots);

}  // namespace plategen
