/*
 * Checks the measures the plates are designed and judged by, on hand-made input and without any
 * plate file. Contrast is the Lab distance between the mean figure and ground colours; taken at
 * each severity, it yields the severity at which a figure vanishes. The other tests cover which
 * part of a plate its box shows and how the target contrast rises with the grade.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/plategen/PlateContrast.h"
#include "tools/plategen/PlateDesign.h"
#include "tools/plategen/ShownPart.h"

namespace plategen {

namespace {

// The first contrast belongs to severity 0.1, the tenth to 1.0. The expected value is in tenths,
// with 11 for a figure that never vanishes.
struct VanishCase {
    const char* name;
    core::ContrastBySeverity contrasts;
    int expected;
};

class Vanishing : public ::testing::TestWithParam<VanishCase> {};

TEST_P(Vanishing, IsTheFirstSeverityBelowTheThreshold) {
    EXPECT_EQ(VanishingSeverity(GetParam().contrasts), GetParam().expected);
}

// The threshold itself still counts as visible: 8.0 at the end gives 11, while 7.99 in fourth
// place gives 4. In FirstDipCounts the 7 in third place decides, although 9 and 10 follow.
INSTANTIATE_TEST_SUITE_P(
    Cases, Vanishing,
    ::testing::Values(VanishCase{"Never", {30, 25, 20, 18, 16, 14, 12, 10, 9, 8.0}, 11},
                      VanishCase{"AtOnce", {7.9, 6, 5, 4, 3, 2, 1, 1, 1, 1}, 1},
                      VanishCase{"AtFourTenths", {16, 12, 9, 7.99, 6, 5, 4, 3, 2, 2}, 4},
                      VanishCase{"FirstDipCounts", {20, 15, 7, 9, 10, 6, 5, 4, 3, 2}, 3},
                      VanishCase{"OnlyTheDichromat", {40, 35, 30, 25, 20, 15, 12, 10, 9, 5}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PlateContrast, IsTheDistanceBetweenTheClassesMeanLabColours) {
    const DotColours colours{{{0.2, 0.2, 0.2}, {0.4, 0.4, 0.4}}, {{0.1, 0.3, 0.1}}};
    const Vec3 a = LinearRgbToLab({0.2, 0.2, 0.2});
    const Vec3 b = LinearRgbToLab({0.4, 0.4, 0.4});
    // The mean is taken after conversion to Lab. Lab is not linear in light, so averaging the RGB
    // values first would give another distance.
    const Vec3 figureMean{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2};
    const double expected = DeltaEab(figureMean, LinearRgbToLab({0.1, 0.3, 0.1}));
    EXPECT_NEAR(ContrastUnder(VisionModel::Normal, colours), expected, 1e-9);
    const Mat3 identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    EXPECT_NEAR(ContrastThrough(identity, colours), expected, 1e-9);
    // A class without dots has no mean colour, so it is refused.
    EXPECT_THROW(ContrastUnder(VisionModel::Normal, DotColours{{}, {{0.1, 0.1, 0.1}}}),
                 std::invalid_argument);
}

TEST(PlateContrast, FallsWithSeverityForARedGreenStep) {
    const DotColours colours{{{0.11, 0.217, 0.03}}, {{0.06, 0.23, 0.03}}};
    const PlateContrasts c = MeasureContrasts(colours);
    EXPECT_GT(c.normal, c.protan.front());
    EXPECT_GT(c.protan.front(), c.protan.back());
    EXPECT_GT(c.deutan.front(), c.deutan.back());
    // Below 11 means that the step vanishes for protans at some severity.
    EXPECT_LT(VanishingSeverity(c.protan), core::SeverityTenths + 1);
    EXPECT_GT(c.tritan, 0.8 * c.normal);
}

struct ShownCase {
    int width;
    int height;
    VisibleArea expected;
};

class ShownPart : public ::testing::TestWithParam<ShownCase> {};

// Plates smaller than the box are shown whole; taller ones lose rows at top and bottom, one
// more at the bottom when the excess is odd.
TEST_P(ShownPart, FollowsTheCentredPlacementInTheBox) {
    const VisibleArea area = VisibleAreaOf(GetParam().width, GetParam().height);
    EXPECT_EQ(area.left, GetParam().expected.left);
    EXPECT_EQ(area.top, GetParam().expected.top);
    EXPECT_EQ(area.right, GetParam().expected.right);
    EXPECT_EQ(area.bottom, GetParam().expected.bottom);
}

// The box is 257 x 193, and right and bottom are exclusive. Height 224 is 31 too many: 15 rows go
// at the top and 16 at the bottom, leaving 15 to 208. Width follows the same rule: 260 leaves 1 to
// 258.
INSTANTIATE_TEST_SUITE_P(PlateSizes, ShownPart,
                         ::testing::Values(ShownCase{131, 132, {0, 0, 131, 132}},
                                           ShownCase{223, 223, {0, 15, 223, 208}},
                                           ShownCase{221, 224, {0, 15, 221, 208}},
                                           ShownCase{219, 215, {0, 11, 219, 204}},
                                           ShownCase{257, 193, {0, 0, 257, 193}},
                                           ShownCase{260, 100, {1, 0, 258, 100}}));

TEST(PlateDesign, GradesAskForMoreContrastTheEasierTheyAre) {
    for (int grade = HardestGrade; grade < EasiestGrade; ++grade) {
        EXPECT_LT(TargetNormalContrast({PlateKind::RedGreen, grade}),
                  TargetNormalContrast({PlateKind::RedGreen, grade + 1}));
    }
    // As the targets rise with the grade, checking the hardest one covers them all.
    EXPECT_GE(TargetNormalContrast({PlateKind::RedGreen, HardestGrade}), NormalContrastAtLeast);
    EXPECT_THROW(TargetNormalContrast({PlateKind::RedGreen, 0}), std::out_of_range);
    EXPECT_THROW(DesignOfPlate(37), std::out_of_range);
}

}  // namespace

}  // namespace plategen
