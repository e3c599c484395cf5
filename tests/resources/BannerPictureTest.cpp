/*
 * Checks the committed banner in two ways: its file structure as giflib reports it through
 * ReadGif, and its look in the pixels Qt decodes. The pixel tests share a fixture that decodes the
 * banner anew for each test, and Census, which tallies the kinds of colour in a range of columns.
 * PlateWidth divides the picture, with dots expected to its left and the brown title to its right.
 * The plate side must hold no brown and the title side no green dots.
 */
#include "tests/resources/ColourBands.h"
#include "tests/resources/GifReading.h"
#include "tests/resources/PictureFiles.h"

#include <gtest/gtest.h>

#include <QImage>

namespace resources {

namespace {

const QString BannerPath = "images/banner.gif";

// Left part: where the dot plate sits; the title must stay to its right.
const int PlateWidth = 96;

TEST(CommittedBanner, IsAStillGifOf506By81WithoutTransparency) {
    const GifContents gif = ReadGif(ReadCommittedPicture(BannerPath));
    EXPECT_TRUE(gif.signature == "GIF87a" || gif.signature == "GIF89a") << gif.signature;
    EXPECT_EQ(gif.screenWidth, 506);
    EXPECT_EQ(gif.screenHeight, 81);
    EXPECT_EQ(gif.imageCount, 1);
    // The one image has to cover the whole screen area, with no offset and no uncovered margin.
    EXPECT_EQ(QRect(gif.imageLeft, gif.imageTop, gif.imageWidth, gif.imageHeight),
              QRect(0, 0, 506, 81));
    EXPECT_FALSE(gif.declaresTransparency);
    EXPECT_FALSE(gif.hasApplicationExtension) << "no animation loop extension expected";
    EXPECT_FALSE(gif.hasLocalColourTable);
    EXPECT_FALSE(gif.globalColourTable.empty());
}

// Counts of the kinds of pixels the banner is made of, in one column range.
struct PixelCensus {
    int white = 0;
    int brown = 0;
    int greenDots = 0;
    int warmDots = 0;
    int total = 0;
};

// Counts columns from fromColumn up to but not including toColumn. The four kinds cannot overlap:
// brown ends below value 0.65 and warm dots start above 0.7, green hues start at 60 where the
// other two end at 40, and white has no saturation. Blended pixels may match none, so the kinds
// can add up to less than total.
PixelCensus Census(const QImage& picture, int fromColumn, int toColumn) {
    PixelCensus census;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = fromColumn; x < toColumn; ++x) {
            const QColor colour(picture.pixel(x, y));
            census.white += colour == QColor(Qt::white);
            census.brown += IsBrown(colour);
            census.greenDots += IsGreenDot(colour);
            census.warmDots += IsWarmDot(colour);
            ++census.total;
        }
    }
    return census;
}

class CommittedBannerPixels : public testing::Test {
  protected:
    // A failed assertion here keeps the test body from running, so the bodies can read fixed
    // positions such as (505, 80) without checking the size again.
    void SetUp() override {
        banner_ = QImage::fromData(ReadCommittedPicture(BannerPath), "GIF");
        ASSERT_FALSE(banner_.isNull()) << "Qt cannot read the banner";
        ASSERT_EQ(banner_.size(), QSize(506, 81));
    }
    QImage banner_;
};

TEST_F(CommittedBannerPixels, StandsOnAWhiteGround) {
    const PixelCensus all = Census(banner_, 0, banner_.width());
    // Multiplying before dividing keeps the integer arithmetic close: 506 * 81 = 40986 pixels, so
    // more than 24591 must be white.
    EXPECT_GT(all.white, all.total * 6 / 10);
    // The corners and the far right are ground.
    for (const QPoint corner : {QPoint(0, 0), QPoint(505, 0), QPoint(0, 80), QPoint(505, 80)}) {
        EXPECT_EQ(QColor(banner_.pixel(corner)), QColor(Qt::white)) << corner.x() << corner.y();
    }
}

TEST_F(CommittedBannerPixels, ShowsARoundPlateOfGreenAndWarmDotsAtTheLeft) {
    const PixelCensus plate = Census(banner_, 0, PlateWidth);
    // The plate range has 96 * 81 = 7776 pixels, so this asks for more than 777 green ones and the
    // next line for more than 388 warm ones.
    EXPECT_GT(plate.greenDots, plate.total / 10);
    EXPECT_GT(plate.warmDots, plate.total / 20);
    EXPECT_EQ(plate.brown, 0) << "the title runs into the plate";

    // Round: the dots stay inside a circle, leaving the plate's bounding square's corners white.
    const QColor topLeft(banner_.pixel(8, 6));
    const QColor bottomLeft(banner_.pixel(8, 75));
    EXPECT_EQ(topLeft, QColor(Qt::white));
    EXPECT_EQ(bottomLeft, QColor(Qt::white));
}

TEST_F(CommittedBannerPixels, LettersTheTitleInBrownRightOfThePlate) {
    const PixelCensus title = Census(banner_, PlateWidth, banner_.width());
    EXPECT_GT(title.brown, 2000) << "too little brown for a large title";
    EXPECT_EQ(title.greenDots, 0);
    // Large characters: the brown reaches over more than half the banner's height.
    int topmost = banner_.height();
    // With no brown at all the two limits stay at 81 and -1, and their difference of -82 fails the
    // check below.
    int bottommost = -1;
    for (int y = 0; y < banner_.height(); ++y) {
        for (int x = PlateWidth; x < banner_.width(); ++x) {
            if (IsBrown(QColor(banner_.pixel(x, y)))) {
                topmost = std::min(topmost, y);
                bottommost = std::max(bottommost, y);
            }
        }
    }
    EXPECT_GT(bottommost - topmost, banner_.height() / 2);
}

}  // namespace

}  // namespace resources
