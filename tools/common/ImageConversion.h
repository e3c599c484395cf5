#pragma once

#include <QImage>

#include "tools/common/PaletteReduction.h"
#include "tools/common/RgbImage.h"

namespace tools {

// Between Qt's images and the generators' own forms of a picture.

// Any QImage, as 8-bit sRGB pixels (alpha dropped).
RgbImage ToRgbImage(const QImage& image);

// A colour table and indices, as an 8-bit indexed QImage (what a PNG file stores as a palette).
QImage ToIndexedImage(const PalettedImage& image);

}  // namespace tools
