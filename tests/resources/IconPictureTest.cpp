#include "tests/resources/ColourBands.h"
#include "tests/resources/PictureFiles.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtMath>
#include <cmath>
#include <optional>

namespace resources {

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

// Mean difference of the premultiplied colour and alpha channels, 0 to 255.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    double sum = 0;
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y), q = right.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * left.width() * left.height());
}

// The desktop's other sizes show the same picture as the 128-pixel icon.
TEST(CommittedIconSizes, The48PixelIconIsTheSamePictureSmaller) {
    const QImage small = QImage::fromData(ReadCommittedPicture("icons/quenvoria-48.png"), "PNG");
    ASSERT_EQ(small.size(), QSize(48, 48));
    EXPECT_TRUE(small.hasAlphaChannel());
    const QImage reference =
        CommittedIconPng().scaled(48, 48, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(MeanDifference(small, reference), 6.0);
}

TEST(CommittedIconSizes, TheScalableIconDrawsLikeThePng) {
    QSvgRenderer svg(ReadCommittedPicture("icons/quenvoria.svg"));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(128, 128, QImage::Format_ARGB32_Premultiplied);
    drawn.fill(Qt::transparent);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_LT(MeanDifference(drawn, CommittedIconPng()), 4.0);
    // Rendered larger it stays sharp: the tile's corner stays transparent, its middle opaque.
    QImage large(512, 512, QImage::Format_ARGB32_Premultiplied);
    large.fill(Qt::transparent);
    QPainter largePainter(&large);
    svg.render(&largePainter);
    largePainter.end();
    EXPECT_EQ(qAlpha(large.pixel(2, 2)), 0);
    EXPECT_EQ(qAlpha(large.pixel(256, 256)), 255);
}

}  // namespace

}  // namespace resources
