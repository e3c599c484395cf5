/*
 * Checks .ico files byte by byte, both the committed icon and those EncodeIco produces.
 * ExpectIcoLayout compares the header fields gathered by ParseIco, and ExpectIcoPixels compares
 * the stored colours and mask with the source picture. They expect a single image laid out as a
 * 6-byte header, a 16-byte directory entry, a 40-byte bitmap header, the pixels and then a one-bit
 * mask. Another test has Qt read the encoded icon back.
 */
#include "tests/resources/PictureFiles.h"
#include "tools/picturegen/IcoWriter.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QImageReader>

namespace resources {

namespace {

// The fields of a one-image .ico file stored as a bitmap, read straight from its bytes.
struct IcoFile {
    // Fields stand in file order, as ParseIco fills them by position; reordering them here would
    // silently mix up values.
    std::uint32_t reserved, type, imageCount;
    std::uint32_t widthByte, heightByte, colourCount, entryReserved, planes, bitCount;
    std::uint32_t imageBytes, imageOffset;
    std::uint32_t headerSize, bitmapWidth, bitmapHeight, bitmapPlanes, bitmapBitCount, compression;
};

// Finds the bitmap header through the offset stored at byte 18 rather than assuming its place. The
// bytes must reach 40 past that offset, or at least 62 in all for the usual offset of 22.
IcoFile ParseIco(const QByteArray& bytes) {
    const int header = static_cast<int>(LittleEndian32(bytes, 18));
    // Single-byte fields are read in pairs and split: the low half of the 16-bit value at 6 is
    // byte 6, the width, and the high half is byte 7, the height.
    return {LittleEndian16(bytes, 0),           LittleEndian16(bytes, 2),
            LittleEndian16(bytes, 4),           LittleEndian16(bytes, 6) & 0xff,
            LittleEndian16(bytes, 6) >> 8,      LittleEndian16(bytes, 8) & 0xff,
            LittleEndian16(bytes, 8) >> 8,      LittleEndian16(bytes, 10),
            LittleEndian16(bytes, 12),          LittleEndian32(bytes, 14),
            LittleEndian32(bytes, 18),          LittleEndian32(bytes, header),
            LittleEndian32(bytes, header + 4),  LittleEndian32(bytes, header + 8),
            LittleEndian16(bytes, header + 12), LittleEndian16(bytes, header + 14),
            LittleEndian32(bytes, header + 16)};
}

// Pixel (x, y), counted from the top, of a 32-bit bitmap image stored bottom-up as BGRA.
QRgb BitmapPixel(const QByteArray& bytes, int pixelsOffset, int side, int x, int y) {
    // The top row is stored last: with side 20, pixel (3, 0) lies (19 * 20 + 3) * 4 = 1532 bytes
    // after pixelsOffset.
    const int at = pixelsOffset + ((side - 1 - y) * side + x) * 4;
    const auto byte = [&](int i) { return static_cast<std::uint8_t>(bytes[at + i]); };
    return qRgba(byte(2), byte(1), byte(0), byte(3));
}

// Reads the one-bit mask, stored bottom-up like the pixels, with the leftmost pixel in a byte's
// highest bit. Rows are padded to whole 4-byte units, so side 20 takes 4 bytes and side 33 takes
// 8. Pixel x = 10 is in byte 1 of its row, under the bit 0x80 >> 2 = 0x20.
bool MaskBit(const QByteArray& bytes, int maskOffset, int side, int x, int y) {
    const int rowBytes = (side + 31) / 32 * 4;
    const auto byte =
        static_cast<std::uint8_t>(bytes[maskOffset + (side - 1 - y) * rowBytes + x / 8]);
    return byte & (0x80 >> (x % 8));
}

void ExpectIcoLayout(const QByteArray& bytes, int side) {
    // 62 is the 22 bytes before the bitmap plus its 40-byte header, the least ParseIco needs.
    ASSERT_GE(bytes.size(), 62);
    const IcoFile ico = ParseIco(bytes);
    EXPECT_EQ(ico.reserved, 0u);
    EXPECT_EQ(ico.type, 1u) << "not an icon file";
    EXPECT_EQ(ico.imageCount, 1u);
    // The directory byte holds the side itself; only 256 does not fit and is written as 0.
    const std::uint32_t sideByte = side == 256 ? 0u : static_cast<std::uint32_t>(side);
    EXPECT_EQ(ico.widthByte, sideByte);
    EXPECT_EQ(ico.heightByte, sideByte);
    EXPECT_EQ(ico.colourCount, 0u);
    EXPECT_EQ(ico.entryReserved, 0u);
    EXPECT_EQ(ico.planes, 1u);
    EXPECT_EQ(ico.bitCount, 32u);
    EXPECT_EQ(ico.imageOffset, 22u);
    // The image has to end exactly where the file does, with nothing after it.
    EXPECT_EQ(ico.imageOffset + ico.imageBytes, static_cast<std::uint32_t>(bytes.size()));
    EXPECT_NE(bytes.mid(22, 4), QByteArray("\x89PNG")) << "image stored as PNG, not bitmap";
    EXPECT_EQ(ico.headerSize, 40u) << "expected a BITMAPINFOHEADER";
    EXPECT_EQ(ico.bitmapWidth, static_cast<std::uint32_t>(side));
    // An icon's bitmap height counts the colour rows and the mask rows together, hence twice the
    // side.
    EXPECT_EQ(ico.bitmapHeight, static_cast<std::uint32_t>(2 * side));
    EXPECT_EQ(ico.bitmapPlanes, 1u);
    EXPECT_EQ(ico.bitmapBitCount, 32u);
    EXPECT_EQ(ico.compression, 0u) << "expected BI_RGB";
    // For side 128 the mask takes 16 * 128 = 2048 bytes, making the image 40 + 65536 + 2048 =
    // 67624 bytes.
    const int maskBytes = (side + 31) / 32 * 4 * side;
    EXPECT_EQ(ico.imageBytes, static_cast<std::uint32_t>(40 + side * side * 4 + maskBytes));
}

// Works out its offsets from the picture's side, not from the file's headers, so the bytes must
// already be long enough for a square image of that side.
void ExpectIcoPixels(const QByteArray& bytes, const QImage& image) {
    const int side = image.width();
    const int pixelsOffset = 22 + 40;
    const int maskOffset = pixelsOffset + side * side * 4;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb expected = image.pixel(x, y);
            // Whole pixels are compared, so even fully clear ones must keep their colour in the
            // file.
            ASSERT_EQ(BitmapPixel(bytes, pixelsOffset, side, x, y), expected) << x << "," << y;
            // A set mask bit marks a fully clear pixel; half-clear ones must leave it unset and
            // rely on their alpha.
            ASSERT_EQ(MaskBit(bytes, maskOffset, side, x, y), qAlpha(expected) == 0)
                << "mask at " << x << "," << y;
        }
    }
}

TEST(CommittedIco, HoldsOne128Pixel32BitBitmapImage) {
    ExpectIcoLayout(ReadCommittedPicture("icons/quenvoria.ico"), 128);
}

TEST(CommittedIco, ItsPixelsAndMaskMatchTheIconPng) {
    const QByteArray ico = ReadCommittedPicture("icons/quenvoria.ico");
    const QImage png = QImage::fromData(ReadCommittedPicture("icons/quenvoria.png"), "PNG")
                           .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(png.size(), QSize(128, 128));
    // Comes to 67646 bytes; the exact size makes sure the fixed offsets used next stay inside the
    // file.
    ASSERT_EQ(ico.size(), 22 + 40 + 128 * 128 * 4 + 16 * 128);
    ExpectIcoPixels(ico, png);
}

// A picture with every kind of alpha: clear, half and full, over changing colours.
QImage AlphaPattern(int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // For example (0, 0) is clear, (1, 1) is opaque because its product is odd, and (1, 0)
            // gets 128. A picture of side 1 has only the clear pixel.
            const int alpha = (x + y) % 3 == 0 ? 0 : ((x * y) % 2 ? 255 : 128);
            image.setPixel(x, y, qRgba(x * 255 / side, y * 255 / side, (x ^ y) & 0xff, alpha));
        }
    }
    return image;
}

class IcoEncoding : public testing::TestWithParam<int> {};

TEST_P(IcoEncoding, WritesTheDocumentedLayoutAndPixels) {
    const QImage image = AlphaPattern(GetParam());
    const QByteArray bytes = picturegen::EncodeIco(image);
    ExpectIcoLayout(bytes, GetParam());
    ExpectIcoPixels(bytes, image);
}

TEST_P(IcoEncoding, QtReadsTheIconBack) {
    const QImage image = AlphaPattern(GetParam());
    QByteArray bytes = picturegen::EncodeIco(image);
    // The buffer works on the byte array itself, so the array has to stay alive and unchanged
    // while the reader uses it.
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer, "ico");
    const QImage decoded = reader.read().convertToFormat(QImage::Format_ARGB32);
    // A failed read yields a null image of size 0 by 0, so it stops here with the reader's error
    // instead of reaching the pixel loop.
    ASSERT_EQ(decoded.size(), image.size()) << reader.errorString().toStdString();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb expected = image.pixel(x, y);
            const QRgb got = decoded.pixel(x, y);
            ASSERT_EQ(qAlpha(got), qAlpha(expected)) << x << "," << y;
            // Where a pixel is not opaque only its alpha is compared here; its stored colour is
            // covered by ExpectIcoPixels in the test above.
            if (qAlpha(expected) == 255) {
                ASSERT_EQ(got, expected) << x << "," << y;
            }
        }
    }
}

// Sides whose mask rows need padding (1, 20, 33), the program's 128 and the largest, 256.
INSTANTIATE_TEST_SUITE_P(Sides, IcoEncoding, testing::Values(1, 20, 33, 128, 256));

TEST(IcoEncoding, RefusesPicturesThatAreNotSquareOrTooLarge) {
    EXPECT_THROW(picturegen::EncodeIco(QImage(16, 8, QImage::Format_ARGB32)),
                 std::invalid_argument);
    // One more than 256, the largest side the directory byte can express by way of 0.
    EXPECT_THROW(picturegen::EncodeIco(QImage(257, 257, QImage::Format_ARGB32)),
                 std::invalid_argument);
    // A null picture is 0 by 0 and so passes as square; it has to be refused for being empty.
    EXPECT_THROW(picturegen::EncodeIco(QImage()), std::invalid_argument);
}

}  // namespace

}  // namespace resources
