/*
 * Checks how each display model turns an encoded pixel into the linear light that reaches the eye.
 * DisplayedLinear does all the work; the tests compare its channels with the plain sRGB curve, a
 * pure power, or the luminance from LinearRgbToXyz. The last test keeps the lists of models and
 * their names consistent.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tools/plategen/DisplayModels.h"

namespace plategen {

namespace {

TEST(DisplayModels, SrgbDecodesByTheSrgbCurveAndPowerLawsByTheirGamma) {
    const Vec3 grey{0.5, 0.5, 0.5};
    EXPECT_DOUBLE_EQ(DisplayedLinear(DisplayModel::Srgb, grey)[0], SrgbToLinear(0.5));
    EXPECT_DOUBLE_EQ(DisplayedLinear(DisplayModel::Gamma18, grey)[1], std::pow(0.5, 1.8));
    EXPECT_DOUBLE_EQ(DisplayedLinear(DisplayModel::Gamma26, grey)[2], std::pow(0.5, 2.6));
    // A washed-out display shows mid-grey lighter than sRGB does, a contrasty one darker.
    EXPECT_GT(DisplayedLinear(DisplayModel::Gamma18, grey)[0], SrgbToLinear(0.5));
    // At 0.5 the three curves give about 0.287 for gamma 1.8, 0.214 for sRGB and 0.165 for gamma
    // 2.6.
    EXPECT_LT(DisplayedLinear(DisplayModel::Gamma26, grey)[0], SrgbToLinear(0.5));
}

TEST(DisplayModels, SixBitPanelKeepsSixtyFourLevels) {
    // The byte 128 scales to 128 / 255 * 63 = 31.6 and rounds to level 32 of 63. Bytes 100 and
    // 101, compared below, scale to 24.7 and 24.95 and both round to 25.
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
    // The model mixes 77 % of the colour with 23 % of its own luminance as grey. Pure red has a
    // luminance of about 0.213, so it shows as roughly (0.819, 0.049, 0.049), and the luminance
    // itself is unchanged.
    EXPECT_NEAR(red[0], 0.77 + 0.23 * luminance, 1e-6);
    EXPECT_NEAR(red[1], 0.23 * luminance, 1e-6);
    // For a grey the mixing changes nothing, so the combined model must agree with the plain gamma
    // 2.6 one.
    EXPECT_NEAR(DisplayedLinear(DisplayModel::NarrowGamutGamma26, {0.5, 0.5, 0.5})[0],
                DisplayedLinear(DisplayModel::Gamma26, {0.5, 0.5, 0.5})[0], 1e-6);
}

TEST(DisplayModels, GreyscaleShowsEveryColourAsTheGreyOfItsLuminance) {
    for (const Vec3& colour : {Vec3{0.8, 0.3, 0.2}, Vec3{0.2, 0.7, 0.4}, Vec3{0.3, 0.3, 0.9}}) {
        const Vec3 shown = DisplayedLinear(DisplayModel::Greyscale, colour);
        // The luminance is taken after decoding to linear light; weighting the encoded values
        // would give a different grey.
        const double luminance = LinearRgbToXyz(SrgbToLinear(colour))[1];
        for (double c : shown) EXPECT_NEAR(c, luminance, 1e-12);
    }
}

// Seen at once, a night filter scales the primaries; the adapted eye sees the filtered white as
// white again and, for a colour, part of what the filter took.
TEST(DisplayModels, NightFiltersTakeBlueAndGreenAndTheAdaptedEyeTakesTheirWhiteForWhite) {
    const Vec3 white{1.0, 1.0, 1.0};
    const Vec3 warmest = DisplayedLinear(DisplayModel::NightWarmest, white);
    EXPECT_DOUBLE_EQ(warmest[0], 1.0);
    EXPECT_DOUBLE_EQ(warmest[1], 0.65);
    EXPECT_DOUBLE_EQ(warmest[2], 0.25);
    EXPECT_GT(DisplayedLinear(DisplayModel::NightMild, white)[2],
              DisplayedLinear(DisplayModel::NightStrong, white)[2]);
    for (DisplayModel adapted : {DisplayModel::NightMildAdapted, DisplayModel::NightStrongAdapted,
                                 DisplayModel::NightWarmestAdapted}) {
        // The tolerance is wider than for the exact filter factors above, as adaptation brings
        // white back to 1 only approximately.
        for (double c : DisplayedLinear(adapted, white)) EXPECT_NEAR(c, 1.0, 1e-4);
    }
    const Vec3 blue{0.2, 0.3, 0.8};
    const double seen = DisplayedLinear(DisplayModel::NightWarmest, blue)[2];
    const double adapted = DisplayedLinear(DisplayModel::NightWarmestAdapted, blue)[2];
    EXPECT_GT(adapted, seen);
    // Linear 0.8 is about 0.604, and the warmest filter alone leaves a quarter of it, about 0.151.
    // The adapted eye must come back to within 0.1 of the unfiltered value.
    EXPECT_NEAR(adapted, SrgbToLinear(0.8), 0.1);
}

TEST(DisplayModels, AreAllListedWithDistinctNames) {
    std::vector<std::string> names;
    for (DisplayModel display : AllDisplayModels()) names.push_back(DisplayName(display));
    for (DisplayModel display : ColourFilteringDisplayModels()) {
        names.push_back(DisplayName(display));
    }
    // Both lists together must hold 13 models, and leaving out sRGB must give 12, so a new model
    // needs both counts raised.
    EXPECT_EQ(names.size(), 13u);
    EXPECT_EQ(EveryDisplayModelButSrgb().size(), 12u);
    // std::unique finds only neighbouring duplicates, so the names have to be sorted first.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::unique(names.begin(), names.end()), names.end());
}

}  // namespace

}  // namespace plategen
