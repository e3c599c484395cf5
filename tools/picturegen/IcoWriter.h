#pragma once

#include <QByteArray>
#include <QImage>

namespace picturegen {

// A Windows icon file holding `image` as its one image, stored the classic way as a 32-bit
// bitmap (BITMAPINFOHEADER, bottom-up BGRA rows with straight alpha, then the 1-bit AND
// mask) rather than as embedded PNG, so every Windows version and resource compiler takes
// it. The image must be square, 1 to 256 pixels. Throws std::invalid_argument otherwise.
QByteArray EncodeIco(const QImage& image);

}  // namespace picturegen
