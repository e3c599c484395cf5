/*
 * Builds a temporary folder of JPEG plates for tests and can spoil one of them on request. The
 * constructor writes one picture per plate number and throws on any failure, so a constructed
 * object holds a complete set. The folder is deleted with the object, which must therefore outlive
 * reads through Root().
 */
#include "tests/ui/qt/FixturePlates.h"

#include <QFile>
#include <stdexcept>

#include "core/PlateSizes.h"
#include "resources/ResourcePaths.h"

namespace qt {

QSize ExpectedPlateSize(int plateNumber) {
    const auto size = core::PlateSizeOf(plateNumber);
    return {size.width, size.height};
}

QImage PatternPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // qRgb keeps the low 8 bits of x and y, so pixel (300, 2) gets red 44, green 2 and
            // blue 2126 % 256 = 78.
            picture.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) % 256));
        }
    }
    return picture;
}

FixturePlates::FixturePlates() {
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder for the stand-in plates");
    }
    for (int n = 1; n <= core::PlateCount; ++n) {
        const QString file = Root() + "JPGIMAGE_" + QString::number(n);
        if (!PatternPicture(ExpectedPlateSize(n)).save(file, "JPEG", 95)) {
            throw std::runtime_error("cannot write a stand-in plate");
        }
    }
}

QString FixturePlates::Root() const {
    return dir_.path() + "/";
}

void FixturePlates::Damage(int plateNumber) const {
    QFile file(Root() + "JPGIMAGE_" + QString::number(plateNumber));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("this is not a JPEG file") < 0) {
        throw std::runtime_error("cannot damage a stand-in plate");
    }
}

}  // namespace qt
