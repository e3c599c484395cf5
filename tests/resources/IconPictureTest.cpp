#include "ColourBands.h"
#include "PictureFiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QtMath>
#include <cmath>
#include <optional>

namespace {

QImage CommittedIconPng() {
    return QImage::fromData(ReadCommittedPicture("icons/quenvoria.png"), "PNG");
}

TEST(CommittedIconPng, Is128PixelsSquareWithAlpha) {
    const PngHeader header = ReadPngHeader(ReadCommittedPicture("icons/quenvoria.png"));
    EXPECT_EQ(header.width, 128u);
    EXPECT_EQ(header.height, 128u);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 6) << "expected RGBA";
}

TEST(CommittedIconPng, IsARoundedTileTransparentAtTheCornersAndOpaqueInside) {
    const QImage icon = CommittedIconPng();
    ASSERT_EQ(icon.size(), QSize(128, 128));
    for (const QPoint corner : {QPoint(0, 0), QPoint(127, 0), QPoint(0, 127), QPoint(127, 127),
                                QPoint(3, 3), QPoint(124, 124)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0) << corner.x() << "," << corner.y();
    }
    for (const QPoint inside :
         {QPoint(64, 64), QPoint(20, 64), QPoint(64, 20), QPoint(110, 64), QPoint(64, 110)}) {
        EXPECT_EQ(qAlpha(icon.pixel(inside)), 255) << inside.x() << "," << inside.y();
    }
}

// Colours met on a straight line from the lower-left corner towards the upper right.
std::vector<QColor> AlongDiagonal(const QImage& icon) {
    std::vector<QColor> samples;
    for (int step = 0; step < icon.width(); ++step) {
        const QRgb pixel = icon.pixel(step, icon.height() - 1 - step);
        if (qAlpha(pixel) == 255) {
            samples.emplace_back(pixel);
        }
    }
    return samples;
}

std::string Names(const std::vector<Band>& bands) {
    std::string names;
    for (Band band : bands) {
        names += NameOf(band) + " ";
    }
    return names;
}

TEST(CommittedIconPng, SpreadsRainbowBandsFromTheLowerLeftCorner) {
    const std::vector<Band> expected{Band::Violet, Band::Blue,   Band::Green,
                                     Band::Yellow, Band::Orange, Band::Red};
    const std::vector<Band> found = BandsAlong(AlongDiagonal(CommittedIconPng()), 4);
    EXPECT_EQ(found, expected) << "found: " << Names(found);
}

// True when every clearly coloured pixel at `radius` from `corner`, between the tile's two
// edges, belongs to one band; pixels on a band edge do not count.
bool OneBandAtRadius(const QImage& icon, const QPointF& corner, int radius) {
    std::optional<Band> seen;
    for (int degrees = 10; degrees <= 80; degrees += 10) {
        const qreal angle = qDegreesToRadians(static_cast<qreal>(degrees));
        const QPointF offset(radius * std::cos(angle), -radius * std::sin(angle));
        const std::optional<Band> band = BandOf(QColor(icon.pixel((corner + offset).toPoint())));
        if (band && seen && band != seen) {
            return false;
        }
        seen = seen ? seen : band;
    }
    return seen.has_value();
}

TEST(CommittedIconPng, BandsAreQuarterCirclesAroundTheLowerLeftCorner) {
    // At equal distance from the corner the band is the same, whatever the direction; only
    // distances that fall on a band edge may disagree.
    const QImage icon = CommittedIconPng();
    const QPointF corner(4, 124);
    int radii = 0;
    int consistent = 0;
    for (int radius = 14; radius <= 114; ++radius, ++radii) {
        consistent += OneBandAtRadius(icon, corner, radius);
    }
    EXPECT_GE(consistent, radii * 85 / 100);
}

}  // namespace
