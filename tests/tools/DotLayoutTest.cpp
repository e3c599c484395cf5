/*
 * Checks the dot layouts and the files they are kept in. A field and dot sizes are derived from
 * the plate's size, PackDots fills the field from a seeded random source, and the resulting dots
 * go through the manifest text and back. The remaining tests fix the plate file names and sizes
 * that this relies on.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/PlateSizes.h"
#include "tools/common/DotPacking.h"
#include "tools/plategen/DotManifest.h"
#include "tools/plategen/PlateDesign.h"

namespace plategen {

namespace {

using tools::Dot;
using tools::DotField;
using tools::DotSizes;
using tools::PackDots;
using tools::SeededRandom;

class PackedPlate : public ::testing::TestWithParam<int> {};

TEST_P(PackedPlate, DotsStayApartInsideTheFieldAndCoverMuchOfIt) {
    const core::PlateSize size = core::PlateSizeOf(GetParam());
    const DotField field = DotField::ForPlate(size.width, size.height);
    const DotSizes sizes = DotSizes::ForPlate(size.width, size.height);
    // A fixed seed makes a failing layout come back on the next run.
    SeededRandom random(5);
    const std::vector<Dot> dots = PackDots(field, sizes, random);
    double covered = 0;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Dot& a = dots[i];
        ASSERT_TRUE(field.Holds(a.x, a.y, a.radius));
        ASSERT_GE(a.radius, sizes.minRadius);
        ASSERT_LE(a.radius, sizes.maxRadius);
        // Starting at i + 1 visits each pair once. The edges, not just the centres, must be at
        // least the gap apart: radii 2 and 3 with a gap of 1 need centres 6 apart.
        for (std::size_t j = i + 1; j < dots.size(); ++j) {
            const Dot& b = dots[j];
            ASSERT_GE(std::hypot(a.x - b.x, a.y - b.y), a.radius + b.radius + sizes.gap);
        }
        covered += M_PI * a.radius * a.radius;
    }
    // The field is an ellipse, hence pi times both semi-axes. As the dots neither overlap nor
    // leave it, their summed areas divided by this are the true covered share.
    const double fieldArea = M_PI * field.semiAxisX * field.semiAxisY;
    EXPECT_GT(covered / fieldArea, 0.4);
}

INSTANTIATE_TEST_SUITE_P(SmallestAndLargest, PackedPlate, ::testing::Values(8, 12, 30));

TEST(PackDots, SameSeedSameLayout) {
    const DotField field = DotField::ForPlate(150, 112);
    const DotSizes sizes = DotSizes::ForPlate(150, 112);
    // Two generators are needed: drawing from one advances it, so a second packing from the same
    // object would start from another state.
    SeededRandom first(9);
    SeededRandom second(9);
    EXPECT_EQ(FormatDotManifest(PackDots(field, sizes, first)),
              FormatDotManifest(PackDots(field, sizes, second)));
}

TEST(DotManifest, ReadsBackWhatItWritesAndRejectsBadLines) {
    // The coordinates have at most two decimals, as many as the manifest writes, so they can be
    // compared exactly after the round trip.
    const std::vector<Dot> dots{{10.5, 20.25, 2.5, true},
                                {3, 4, 1.75, false},
                                {5, 6, 1, true, static_cast<int>(PartReaders::Deutans)}};
    const std::string text = FormatDotManifest(dots);
    EXPECT_NE(text.find("5.00 6.00 1.00 f:deutans\n"), std::string::npos) << text;
    const std::vector<Dot> back = ParseDotManifest(text);
    ASSERT_EQ(back.size(), 3u);
    EXPECT_DOUBLE_EQ(back[0].x, 10.5);
    EXPECT_DOUBLE_EQ(back[0].y, 20.25);
    EXPECT_DOUBLE_EQ(back[1].radius, 1.75);
    EXPECT_TRUE(back[0].figure);
    EXPECT_EQ(back[0].part, static_cast<int>(PartReaders::Whole));
    EXPECT_FALSE(back[1].figure);
    EXPECT_TRUE(back[2].figure);
    EXPECT_EQ(back[2].part, static_cast<int>(PartReaders::Deutans));
    // A dot made without a part reads back as Whole, yet the spelled-out f:whole must be refused,
    // just like an empty or unknown part, a missing number or an unknown kind.
    for (const char* bad : {"1 2 3 x\n", "1 2 f\n", "1 2 3 f:\n", "1 2 3 f:whole\n",
                            "1 2 3 f:tritans\n", "1 2 3 g:everyone\n"}) {
        EXPECT_THROW(ParseDotManifest(bad), std::runtime_error) << bad;
    }
}

TEST(PlateFiles, AreNamedByPlateNumberWithoutLeadingZeros) {
    EXPECT_EQ(PlateFileName(1), "JpgImage_1.jpg");
    EXPECT_EQ(PlateFileName(36), "JpgImage_36.jpg");
    EXPECT_EQ(ManifestFileName(7), "JpgImage_7.dots");
}

TEST(PlateSizes, MatchTheTableAtItsEndsAndRefuseOthers) {
    EXPECT_EQ(core::PlateSizeOf(1).width, 131);
    EXPECT_EQ(core::PlateSizeOf(1).height, 132);
    EXPECT_EQ(core::PlateSizeOf(26).height, 224);
    EXPECT_EQ(core::PlateSizeOf(36).width, 214);
    // Plate numbers run from 1 to 36, so 0 and 37 are the nearest values that must throw.
    EXPECT_THROW(core::PlateSizeOf(0), std::out_of_range);
    EXPECT_THROW(core::PlateSizeOf(37), std::out_of_range);
}

}  // namespace

}  // namespace plategen
