#include "tools/picturegen/IcoWriter.h"

#include <stdexcept>
#include <vector>

namespace picturegen {
namespace {

constexpr int IconDirSize = 6;
constexpr int IconDirEntrySize = 16;
constexpr int BitmapInfoHeaderSize = 40;

class LittleEndianWriter {
  public:
    explicit LittleEndianWriter(QByteArray& bytes) : bytes_(bytes) {}
    void Byte(int value) { bytes_.append(static_cast<char>(value)); }
    void Word(int value) {
        Byte(value & 0xff);
        Byte((value >> 8) & 0xff);
    }
    void DoubleWord(qint64 value) {
        Word(static_cast<int>(value & 0xffff));
        Word(static_cast<int>((value >> 16) & 0xffff));
    }

  private:
    QByteArray& bytes_;
};

// AND-mask rows hold one bit a pixel, padded to whole 32-bit words.
int MaskRowBytes(int width) {
    return (width + 31) / 32 * 4;
}

void WriteDirectory(LittleEndianWriter& out, int side, qint64 imageBytes) {
    out.Word(0);  // reserved
    out.Word(1);  // resource type: icon
    out.Word(1);  // one image
    // A side of 256 does not fit the byte and is written as 0.
    out.Byte(side == 256 ? 0 : side);
    out.Byte(side == 256 ? 0 : side);
    out.Byte(0);   // no colour table
    out.Byte(0);   // reserved
    out.Word(1);   // planes
    out.Word(32);  // bits per pixel
    out.DoubleWord(imageBytes);
    out.DoubleWord(IconDirSize + IconDirEntrySize);
}

void WriteBitmapHeader(LittleEndianWriter& out, int side, qint64 pixelAndMaskBytes) {
    out.DoubleWord(BitmapInfoHeaderSize);
    out.DoubleWord(side);
    out.DoubleWord(2 * side);  // colour rows and mask rows together
    out.Word(1);               // planes
    out.Word(32);              // bits per pixel
    out.DoubleWord(0);         // BI_RGB, uncompressed
    out.DoubleWord(pixelAndMaskBytes);
    out.DoubleWord(0);  // horizontal resolution
    out.DoubleWord(0);  // vertical resolution
    out.DoubleWord(0);  // colours used
    out.DoubleWord(0);  // important colours
}

void WritePixels(LittleEndianWriter& out, const QImage& argb) {
    for (int y = argb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb pixel = argb.pixel(x, y);
            out.Byte(qBlue(pixel));
            out.Byte(qGreen(pixel));
            out.Byte(qRed(pixel));
            out.Byte(qAlpha(pixel));
        }
    }
}

// Set bits mark fully transparent pixels; 32-bit icons are drawn from their alpha, but
// older code paths still look at the mask.
void WriteMask(LittleEndianWriter& out, const QImage& argb) {
    for (int y = argb.height() - 1; y >= 0; --y) {
        std::vector<int> row(static_cast<std::size_t>(MaskRowBytes(argb.width())), 0);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(argb.pixel(x, y)) == 0) {
                row[static_cast<std::size_t>(x / 8)] |= 0x80 >> (x % 8);
            }
        }
        for (int byte : row) {
            out.Byte(byte);
        }
    }
}

}  // namespace

QByteArray EncodeIco(const QImage& image) {
    const int side = image.width();
    if (side < 1 || side > 256 || image.height() != side) {
        throw std::invalid_argument("EncodeIco needs a square image of 1 to 256 pixels");
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const qint64 pixelAndMaskBytes =
        static_cast<qint64>(side) * side * 4 + static_cast<qint64>(MaskRowBytes(side)) * side;

    QByteArray bytes;
    LittleEndianWriter out(bytes);
    WriteDirectory(out, side, BitmapInfoHeaderSize + pixelAndMaskBytes);
    WriteBitmapHeader(out, side, pixelAndMaskBytes);
    WritePixels(out, argb);
    WriteMask(out, argb);
    return bytes;
}

}  // namespace picturegen
