// The parts both picture generators share: seeded random numbers, the dot overlap index,
// colour reduction and image conversion.

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <cmath>

#include "tools/common/DotPacking.h"
#include "tools/common/ImageConversion.h"
#include "tools/common/PaletteReduction.h"
#include "tools/common/SeededRandom.h"

namespace tools {

namespace {

// mt19937's output is fixed by the C++ standard: with the default seed its first draw is
// 3499211612 and its 10000th is 4123659995. The coarse numbers are those draws over 2^32.
TEST(SeededRandom, CoarseNumbersAreTheStandardEnginesDrawsScaled) {
    SeededRandom random(5489u);
    EXPECT_DOUBLE_EQ(random.CoarseUnit(), 3499211612.0 / 4294967296.0);
    for (int draw = 2; draw < 10000; ++draw) random.CoarseUnit();
    EXPECT_DOUBLE_EQ(random.CoarseUnit(), 4123659995.0 / 4294967296.0);
}

TEST(SeededRandom, FineNumbersStayInTheirRangeAndRepeatWithTheSeed) {
    SeededRandom first(42u);
    SeededRandom second(42u);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double value = first.Uniform(-2.0, 3.0);
        EXPECT_GE(value, -2.0);
        EXPECT_LT(value, 3.0);
        EXPECT_EQ(value, second.Uniform(-2.0, 3.0));
        sum += value;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.05);
}

// The index answers exactly as checking every dot would.
TEST(DotOverlapIndex, AgreesWithCheckingEveryDot) {
    const DotField field{50, 40, 45, 35};
    const double largest = 3.0;
    const double gap = 0.2;
    DotOverlapIndex index(field, 2 * largest + gap);
    std::vector<Dot> dots;
    SeededRandom random(7u);
    int overlapping = 0;
    for (int trial = 0; trial < 3000; ++trial) {
        const double r = random.Uniform(0.5, largest);
        const double x = random.Uniform(5, 95);
        const double y = random.Uniform(5, 75);
        bool byHand = false;
        for (const Dot& dot : dots) {
            const double reach = dot.radius + r + gap;
            byHand = byHand || std::hypot(dot.x - x, dot.y - y) < reach;
        }
        ASSERT_EQ(index.Overlaps(dots, x, y, r, gap), byHand) << trial;
        if (byHand) {
            ++overlapping;
            continue;
        }
        index.Add(static_cast<int>(dots.size()), x, y);
        dots.push_back({x, y, r, false});
    }
    EXPECT_GT(overlapping, 100);
    EXPECT_GT(dots.size(), 100u);
}

TEST(ImageConversion, KeepsEveryPixelOnTheWayToRgbAndToAPalette) {
    QImage picture(5, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) picture.setPixel(x, y, qRgb(40 * x, 90 * y, 7 * x + y));
    }
    const RgbImage rgb = ToRgbImage(picture);
    ASSERT_EQ(rgb.width, 5);
    ASSERT_EQ(rgb.height, 3);
    EXPECT_DOUBLE_EQ(rgb.SrgbAt(4, 2)[0], 160 / 255.0);
    EXPECT_DOUBLE_EQ(rgb.SrgbAt(4, 2)[1], 180 / 255.0);
    EXPECT_DOUBLE_EQ(rgb.SrgbAt(4, 2)[2], 30 / 255.0);

    // Fifteen colours fit a palette exactly.
    const QImage indexed = ToIndexedImage(ReduceToPalette(picture));
    EXPECT_EQ(indexed.format(), QImage::Format_Indexed8);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(indexed.pixel(x, y), picture.pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace

}  // namespace tools
