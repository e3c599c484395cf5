/*
 * Checks the resource name built from a plate number, and the offset that centres a picture in a
 * box of 257 by 193. The offset cases run as one parameterised test, where each row pairs a
 * picture size with the offset it must give.
 */
#include <gtest/gtest.h>

#include "core/PlateSizes.h"
#include "form/PlateResources.h"

namespace form {

namespace {

TEST(PlateResourcesTest, NameIsThePrefixAndTheNumberInDecimal) {
    EXPECT_EQ(form::PlateResourceName(1), "JpgImage_1");
    EXPECT_EQ(form::PlateResourceName(36), "JpgImage_36");
    EXPECT_EQ(form::PlateResourceName(37), "JpgImage_37");
}

struct OffsetCase {
    int width;
    int height;
    core::PlateOffset offset;
};

class CentredOffsetTest : public testing::TestWithParam<OffsetCase> {};

TEST_P(CentredOffsetTest, HalvesTheDifferenceTruncatingTowardZero) {
    // A width of 131 leaves 257 - 131 = 126, so x is 63; a height of 224 leaves 193 - 224 = -31,
    // where a right shift would give -16.
    EXPECT_EQ(core::CentredOffset(257, 193, GetParam().width, GetParam().height),
              GetParam().offset);
}

INSTANTIATE_TEST_SUITE_P(
    PlateSizes, CentredOffsetTest,
    testing::Values(OffsetCase{131, 132, {63, 30}},    // plate 1: odd excess rounds down
                    OffsetCase{221, 224, {18, -15}},   // plate 26: -31 / 2 is -15, not -16
                    OffsetCase{223, 223, {17, -15}},   // plate 30
                    OffsetCase{257, 193, {0, 0}},      // exactly the box
                    OffsetCase{259, 196, {-1, -1}}));  // -3 / 2 is -1

}  // namespace

}  // namespace form
