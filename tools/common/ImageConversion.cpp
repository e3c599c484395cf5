/*
 * Copies pictures between QImage and packed vectors one row at a time, because QImage pads its
 * scan lines to 32-bit boundaries and the vectors have no padding.
 */
#include "tools/common/ImageConversion.h"

#include <QVector>
#include <cstring>

namespace tools {

RgbImage ToRgbImage(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    RgbImage out{rgb.width(), rgb.height(), {}};
    // At 5 pixels wide a row is 15 bytes here but 16 in the QImage, so one copy of the whole block
    // would skew the picture.
    const std::size_t rowBytes = static_cast<std::size_t>(rgb.width()) * 3;
    out.pixels.resize(rowBytes * static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(out.pixels.data() + rowBytes * static_cast<std::size_t>(y),
                    rgb.constScanLine(y), rowBytes);
    }
    return out;
}

QImage ToIndexedImage(const PalettedImage& image) {
    QImage out(image.width, image.height, QImage::Format_Indexed8);
    out.setColorTable(QVector<QRgb>(image.palette.begin(), image.palette.end()));
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(out.scanLine(y),
                    image.indices.data() + static_cast<std::size_t>(y) * image.width,
                    static_cast<std::size_t>(image.width));
    }
    return out;
}

}  // namespace tools
