#pragma once

#include <QImage>
#include <vector>

#include "DotLayout.h"
#include "RgbImage.h"
#include "VisionModels.h"

// All plates side by side in rows of `columns`, numbered, each as `model` would see it.
QImage RenderContactSheet(const std::vector<RgbImage>& plates, int columns, VisionModel model);

// A plate redrawn from its manifest alone: figure dots black, ground dots light grey. Shows
// what the dot layout makes of the figure, whatever the colours.
RgbImage DrawDotClasses(int width, int height, const std::vector<Dot>& dots);
