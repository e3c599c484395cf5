#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "DisplayModels.h"

namespace {

TEST(DisplayModels, SrgbDecodesByTheSrgbCurveAndPowerLawsByTheirGamma) {
    const Vec3 grey{0.5, 0.5, 0.5};
    EXPECT_DOUBLE_EQ(DisplayedLinear(DisplayModel::Srgb, grey)[0], SrgbToLinear(0.5));
    EXPECT_DOUBLE_EQ(DisplayedLinear(DisplayModel::Gamma18, grey)[1], std::pow(0.5, 1.8));
    EXPECT_DOUBLE_EQ(DisplayedLinear(DisplayModel::Gamma26, grey)[2], std::pow(0.5, 2.6));
    // A washed-out display shows mid-grey lighter than sRGB does, a contrasty one darker.
    EXPECT_GT(DisplayedLinear(DisplayModel::Gamma18, grey)[0], SrgbToLinear(0.5));
    EXPECT_LT(DisplayedLinear(DisplayModel::Gamma26, grey)[0], SrgbToLinear(0.5));
}

TEST(DisplayModels, SixBitPanelKeepsSixtyFourLevels) {
    const Vec3 shown = DisplayedLinear(DisplayModel::SixBitPanel, {128 / 255.0, 0.0, 1.0});
    EXPECT_DOUBLE_EQ(shown[0], SrgbToLinear(32 / 63.0));
    EXPECT_DOUBLE_EQ(shown[1], 0.0);
    EXPECT_DOUBLE_EQ(shown[2], 1.0);
    // Neighbouring 8-bit values fall on the same level.
    EXPECT_EQ(DisplayedLinear(DisplayModel::SixBitPanel, {100 / 255.0, 0, 0})[0],
              DisplayedLinear(DisplayModel::SixBitPanel, {101 / 255.0, 0, 0})[0]);
}

TEST(DisplayModels, NarrowGamutKeepsGreyAndLuminanceAndPullsPrimariesTowardGrey) {
    for (DisplayModel display : {DisplayModel::NarrowGamut, DisplayModel::NarrowGamutGamma26}) {
        const Vec3 grey = DisplayedLinear(display, {0.6, 0.6, 0.6});
        EXPECT_NEAR(grey[0], grey[1], 1e-12);
        EXPECT_NEAR(grey[1], grey[2], 1e-12);
    }
    const Vec3 red = DisplayedLinear(DisplayModel::NarrowGamut, {1.0, 0.0, 0.0});
    const double luminance = LinearRgbToXyz({1.0, 0.0, 0.0})[1];
    EXPECT_NEAR(LinearRgbToXyz(red)[1], luminance, 1e-6);
    EXPECT_NEAR(red[0], 0.77 + 0.23 * luminance, 1e-6);
    EXPECT_NEAR(red[1], 0.23 * luminance, 1e-6);
    EXPECT_NEAR(DisplayedLinear(DisplayModel::NarrowGamutGamma26, {0.5, 0.5, 0.5})[0],
                DisplayedLinear(DisplayModel::Gamma26, {0.5, 0.5, 0.5})[0], 1e-6);
}

TEST(DisplayModels, AreAllListedWithDistinctNames) {
    std::vector<std::string> names;
    for (DisplayModel display : AllDisplayModels()) names.push_back(DisplayName(display));
    EXPECT_EQ(names.size(), 6u);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace
