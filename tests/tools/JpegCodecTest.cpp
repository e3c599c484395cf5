/*
 * Encodes a small striped picture and decodes it again to check the format of plate JPEGs, their
 * colour fidelity, that encoding is repeatable, and that other data is refused.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/plategen/JpegCodec.h"

namespace plategen {

namespace {

using tools::RgbImage;

RgbImage Stripes(int width, int height) {
    RgbImage image{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Stripes are four pixels wide: columns 0 to 3 are red, 4 to 7 green, 8 to 11 red
            // again.
            const bool red = (x / 4) % 2 == 0;
            image.pixels.push_back(red ? 200 : 60);
            image.pixels.push_back(red ? 60 : 180);
            image.pixels.push_back(90);
        }
    }
    return image;
}

// Narrow stripes of opposite hue: halved chroma would smear them into each other.
TEST(PlateJpeg, IsBaselineJfifWithFullChromaAndKeepsNarrowColourStripes) {
    const RgbImage original = Stripes(37, 23);
    const std::vector<std::uint8_t> bytes = EncodePlateJpeg(original);
    // Guards the indexing of the first two bytes, the JPEG start marker.
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);
    const DecodedJpeg decoded = DecodeJpeg(bytes);
    EXPECT_TRUE(decoded.facts.jfif);
    EXPECT_TRUE(decoded.facts.baseline);
    EXPECT_EQ(decoded.facts.components, 3);
    EXPECT_EQ(decoded.facts.widestChromaSampling, 1);
    ASSERT_EQ(decoded.image.width, 37);
    ASSERT_EQ(decoded.image.height, 23);
    // Stripe centres keep their colour closely.
    for (int x = 1; x < 37; x += 4) {
        // Row 11 is the middle one. x = 1 reads column 2, at byte (407 + 2) * 3 = 1227. Blue is 90
        // in both stripes, so it would tell nothing.
        const std::size_t at = (static_cast<std::size_t>(11) * 37 + x + 1) * 3;
        EXPECT_NEAR(decoded.image.pixels[at], original.pixels[at], 24) << x;
        EXPECT_NEAR(decoded.image.pixels[at + 1], original.pixels[at + 1], 24) << x;
    }
}

TEST(PlateJpeg, SamePixelsSameBytes) {
    EXPECT_EQ(EncodePlateJpeg(Stripes(16, 16)), EncodePlateJpeg(Stripes(16, 16)));
}

TEST(PlateJpeg, RefusesDataThatIsNoJpeg) {
    EXPECT_THROW(DecodeJpeg({0x89, 'P', 'N', 'G', 0, 0, 0, 0}), std::runtime_error);
    EXPECT_THROW(DecodeJpeg({}), std::runtime_error);
}

}  // namespace

}  // namespace plategen
