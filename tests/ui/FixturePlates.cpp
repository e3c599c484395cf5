/*
 * Writes a temporary folder of 36 generated JPEG pictures that tests can use in place of the
 * program's plates. Each picture has the size listed for its plate number and a pattern in which
 * position decides colour, so a shifted or wrongly cut drawing shows up. Files carry the name
 * JPGIMAGE_ and the number, without an extension.
 */
#include "FixturePlates.h"

#include <QFile>
#include <array>
#include <stdexcept>

#include "ResourcePaths.h"

// Plate numbers start at 1 and the table at 0, so plate 26 is entry 25, which is 221 x 224.
// Numbers outside 1 to 36, 0 included, make at() throw std::out_of_range.
QSize PlateSize(int plateNumber) {
    static const std::array<QSize, 36> sizes = {{
        {131, 132}, {151, 113}, {151, 151}, {150, 108}, {150, 106}, {151, 151},
        {150, 105}, {150, 102}, {150, 108}, {150, 111}, {150, 112}, {150, 112},
        {157, 107}, {154, 116}, {150, 112}, {150, 112}, {150, 150}, {152, 152},
        {154, 116}, {151, 151}, {157, 107}, {150, 150}, {157, 107}, {158, 106},
        {219, 215}, {221, 224}, {221, 221}, {215, 214}, {221, 219}, {223, 223},
        {223, 220}, {221, 219}, {221, 219}, {216, 223}, {216, 216}, {214, 216},
    }};
    return sizes.at(static_cast<size_t>(plateNumber - 1));
}

QImage PatternPicture(QSize size) {
    QImage picture(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            // Red is the column and green the row, which fit a byte because no plate reaches 256
            // pixels. Blue mixes both: at (10, 20) it is (70 + 260) % 256 = 74.
            picture.setPixel(x, y, qRgb(x, y, (x * 7 + y * 13) % 256));
        }
    }
    return picture;
}

FixturePlates::FixturePlates() {
    if (!dir_.isValid()) {
        throw std::runtime_error("no temporary folder for the stand-in plates");
    }
    for (int n = 1; n <= 36; ++n) {
        const QString file = Root() + "JPGIMAGE_" + QString::number(n);
        // The format is named explicitly because the file name has no extension to derive it from.
        if (!PatternPicture(PlateSize(n)).save(file, "JPEG", 95)) {
            throw std::runtime_error("cannot write a stand-in plate");
        }
    }
}

QString FixturePlates::Root() const {
    // Ends with a slash because callers append the file name directly.
    return dir_.path() + "/";
}

// Replaces the plate's contents on disk but leaves the file in place, so a loader finds it and
// fails at decoding. The method is const since only the folder changes, not this object.
void FixturePlates::Damage(int plateNumber) const {
    QFile file(Root() + "JPGIMAGE_" + QString::number(plateNumber));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write("this is not a JPEG file") < 0) {
        throw std::runtime_error("cannot damage a stand-in plate");
    }
}

bool ProgramHasPlates() {
    // Plate 1 stands for the whole set; the others are not looked up.
    return QFile::exists(QString(ResourcePaths::PlateRoot) + "JPGIMAGE_1");
}
