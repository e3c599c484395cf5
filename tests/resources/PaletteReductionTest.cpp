/*
 * Checks a palette reduction from both sides: a picture whose few colours fit the table must come
 * back unchanged, and one with thousands must shrink to 256 entries with the white kept exact. The
 * pixel comparisons go through the indices and the palette, so a wrong index and a wrong table
 * entry both show up. The gradient picture serves the two tests of the crowded case.
 */
#include "tools/common/PaletteReduction.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

namespace resources {

namespace {

using tools::PalettedImage;
using tools::ReduceToPalette;

// Indices lie row by row without padding: in a picture 30 wide, (29, 19) is entry 19 * 30 + 29 =
// 599. at() throws on an index outside the table.
QRgb ColourAt(const PalettedImage& image, int x, int y) {
    return image.palette.at(image.indices.at(static_cast<std::size_t>(y * image.width + x)));
}

TEST(PaletteReduction, KeepsAFewColoursExactly) {
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter(&picture).fillRect(5, 5, 10, 10, QColor(0x8a, 0x4b, 0x1c));
    // A colour used by a single pixel, in the last corner, must survive as well.
    picture.setPixel(29, 19, qRgb(1, 2, 3));

    const PalettedImage reduced = ReduceToPalette(picture);
    ASSERT_EQ(reduced.width, 30);
    ASSERT_EQ(reduced.height, 20);
    EXPECT_EQ(reduced.palette.size(), 3u);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 30; ++x) {
            ASSERT_EQ(ColourAt(reduced, x, y), picture.pixel(x, y)) << x << "," << y;
        }
    }
}

// Mostly white with a smooth band of thousands of colours: the white must stay exactly
// white and the band may only shift a little.
QImage WhiteWithAGradientBand() {
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    for (int y = 60; y < 100; ++y) {
        for (int x = 0; x < 300; ++x) {
            // Red climbs from 0 to 255 while blue falls, and green grows by 6 a row up to 234. Red
            // and blue add up to 255, so no band pixel is white.
            picture.setPixel(x, y, qRgb(x * 255 / 299, (y - 60) * 6, 255 - x * 255 / 299));
        }
    }
    return picture;
}

TEST(PaletteReduction, MergesManyColoursIntoAtMost256AndKeepsTheGroundExact) {
    const QImage picture = WhiteWithAGradientBand();
    const PalettedImage reduced = ReduceToPalette(picture);

    EXPECT_LE(reduced.palette.size(), 256u);
    int worstError = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb original = picture.pixel(x, y);
            const QRgb reducedColour = ColourAt(reduced, x, y);
            if (y < 60) {
                ASSERT_EQ(reducedColour, original) << "white ground changed at " << x << "," << y;
            }
            worstError = std::max({worstError, std::abs(qRed(original) - qRed(reducedColour)),
                                   std::abs(qGreen(original) - qGreen(reducedColour)),
                                   std::abs(qBlue(original) - qBlue(reducedColour))});
        }
    }
    EXPECT_LE(worstError, 24);
}

TEST(PaletteReduction, UsesTheWholePaletteWhenThePictureHasMoreColours) {
    const PalettedImage reduced = ReduceToPalette(WhiteWithAGradientBand());
    const std::set<std::uint8_t> used(reduced.indices.begin(), reduced.indices.end());
    // Counts the indices that pixels refer to, since the palette's size would also include entries
    // nothing uses.
    EXPECT_GT(used.size(), 200u) << "median cut left most of the table unused";
}

}  // namespace

}  // namespace resources
