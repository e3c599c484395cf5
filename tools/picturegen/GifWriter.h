#pragma once

#include "tools/common/PaletteReduction.h"

#include <QByteArray>

namespace picturegen {

// Encodes a single still picture as a GIF file: one image covering the whole screen, one
// global colour table, no transparency and no animation extension. Throws
// std::runtime_error when the encoder fails.
QByteArray EncodeGif(const tools::PalettedImage& image);

}  // namespace picturegen
