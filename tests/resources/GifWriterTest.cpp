/*
 * Encodes small paletted pictures with EncodeGif and reads the result back through two decoders,
 * giflib by way of ReadGif and Qt's own GIF support. PatternWithColours makes the pictures, and
 * the giflib round trip is repeated for several palette sizes. The last test damages valid
 * pictures in one respect each and expects the encoder to refuse them.
 */
#include "tests/resources/GifReading.h"
#include "tools/picturegen/GifWriter.h"

#include <gtest/gtest.h>

#include <QImage>

namespace resources {

namespace {

using picturegen::EncodeGif;
using tools::PalettedImage;

// A picture using `colours` distinct palette entries, spread over its pixels in a pattern
// that is not a simple run so the LZW stream gets some work.
PalettedImage PatternWithColours(int colours, int width, int height) {
    PalettedImage image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < colours; ++i) {
        // Green is 255 - i, which alone makes the entries distinct for up to 256 colours.
        image.palette.push_back(qRgb(i * 7 % 256, 255 - i, i * 13 % 256));
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The remainder keeps each index inside the palette: with 5 colours, pixel (4, 2)
            // gives (12 + 4) % 5 = 1.
            image.indices.push_back(static_cast<std::uint8_t>((x * 3 + y * y) % colours));
        }
    }
    return image;
}

class GifRoundTrip : public testing::TestWithParam<int> {};

TEST_P(GifRoundTrip, ReadsBackTheSamePixelsAndColours) {
    const PalettedImage original = PatternWithColours(GetParam(), 37, 11);
    const GifContents gif = ReadGif(EncodeGif(original));

    EXPECT_EQ(gif.signature, "GIF87a");
    EXPECT_EQ(gif.imageCount, 1);
    EXPECT_EQ(gif.screenWidth, 37);
    EXPECT_EQ(gif.screenHeight, 11);
    EXPECT_FALSE(gif.interlaced);
    EXPECT_FALSE(gif.declaresTransparency);
    EXPECT_FALSE(gif.hasApplicationExtension);
    // The file's table may be longer than the palette, as 5 colours need a table of 8. Asserting
    // the size first keeps the loop in range, and padding entries are not compared.
    ASSERT_GE(gif.globalColourTable.size(), original.palette.size());
    for (std::size_t i = 0; i < original.palette.size(); ++i) {
        EXPECT_EQ(gif.globalColourTable[i], original.palette[i]) << "entry " << i;
    }
    EXPECT_EQ(gif.indices, original.indices);
}

// One colour, a table that must be padded to a power of two, and a full table.
INSTANTIATE_TEST_SUITE_P(PaletteSizes, GifRoundTrip, testing::Values(1, 3, 5, 129, 256));

TEST(GifWriter, TheFileIsReadableByQtToo) {
    const PalettedImage original = PatternWithColours(6, 20, 9);
    const QImage decoded = QImage::fromData(EncodeGif(original), "GIF");
    ASSERT_EQ(decoded.size(), QSize(20, 9));
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 20; ++x) {
            const QRgb expected = original.palette[original.indices[y * 20 + x]];
            // Alpha is forced to opaque on both sides, so only red, green and blue are compared.
            ASSERT_EQ(decoded.pixel(x, y) | 0xff000000u, expected | 0xff000000u) << x << "," << y;
        }
    }
}

TEST(GifWriter, RejectsMoreThan256ColoursOrAMismatchedPixelCount) {
    PalettedImage tooManyColours = PatternWithColours(2, 4, 4);
    // Only the palette grows; the indices still point at its first two entries, so the colour
    // count is the one thing wrong.
    tooManyColours.palette.resize(257, qRgb(0, 0, 0));
    EXPECT_THROW(EncodeGif(tooManyColours), std::invalid_argument);

    PalettedImage shortOfPixels = PatternWithColours(2, 4, 4);
    // Leaves 15 indices for a picture of 16 pixels.
    shortOfPixels.indices.pop_back();
    EXPECT_THROW(EncodeGif(shortOfPixels), std::invalid_argument);
}

}  // namespace

}  // namespace resources
