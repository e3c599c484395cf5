#include <gtest/gtest.h>

#include "tools/plategen/AnomalousVision.h"
#include "tools/plategen/VisionModels.h"

namespace plategen {

namespace {

Vec3 RowSums(const Mat3& m) {
    return {m[0][0] + m[0][1] + m[0][2], m[1][0] + m[1][1] + m[1][2], m[2][0] + m[2][1] + m[2][2]};
}

double DistanceSeen(const Mat3& observer, const Vec3& a, const Vec3& b) {
    return DeltaEab(LinearRgbToLab(SeenThrough(observer, a)),
                    LinearRgbToLab(SeenThrough(observer, b)));
}

class AnomalousLadder : public ::testing::TestWithParam<RedGreenType> {};

// Every matrix keeps white white (rows sum to one), and a red-green step that a normal eye sees
// clearly shrinks at every step of severity up to 0.9, down to almost nothing; the dichromat
// sees about as little as severity 0.9 (the model's last step turns slightly back up).
TEST_P(AnomalousLadder, KeepsWhiteAndLosesRedGreenStepByStep) {
    const Vec3 ground{0.06, 0.23, 0.03};
    const Vec3 figure{0.06 + 0.2, 0.23 - 0.2 * 0.26, 0.03};
    double previous = DeltaEab(LinearRgbToLab(figure), LinearRgbToLab(ground));
    for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
        const Mat3& m = AnomalousMatrix(GetParam(), tenths);
        for (double sum : RowSums(m)) EXPECT_NEAR(sum, 1.0, 0.0011) << tenths;
        const double seen = DistanceSeen(m, figure, ground);
        if (tenths < core::SeverityTenths) {
            EXPECT_LT(seen, previous) << tenths;
        } else {
            EXPECT_LT(seen, 1.1 * previous);
        }
        previous = seen;
    }
    EXPECT_LT(previous, 8.0);
}

INSTANTIATE_TEST_SUITE_P(BothTypes, AnomalousLadder,
                         ::testing::Values(RedGreenType::Protan, RedGreenType::Deutan),
                         [](const auto& info) {
                             return info.param == RedGreenType::Protan ? "Protan" : "Deutan";
                         });

TEST(AnomalousVision, SeverityOneIsTheDichromatTheValidatorUses) {
    const Vec3 colour{0.3, 0.1, 0.6};
    const Vec3 protan = SeenThrough(AnomalousMatrix(RedGreenType::Protan, 10), colour);
    const Vec3 deutan = SeenThrough(AnomalousMatrix(RedGreenType::Deutan, 10), colour);
    const Vec3 tritan = SeenThrough(TritanopiaMachado, colour);
    for (int i = 0; i < 3; ++i) {
        EXPECT_DOUBLE_EQ(protan[i], SimulateLinear(VisionModel::ProtanMachado, colour)[i]);
        EXPECT_DOUBLE_EQ(deutan[i], SimulateLinear(VisionModel::DeutanMachado, colour)[i]);
        EXPECT_DOUBLE_EQ(tritan[i], SimulateLinear(VisionModel::TritanMachado, colour)[i]);
    }
}

TEST(AnomalousVision, RefusesSeveritiesOutsideTheTable) {
    EXPECT_THROW(AnomalousMatrix(RedGreenType::Protan, 0), std::out_of_range);
    EXPECT_THROW(AnomalousMatrix(RedGreenType::Deutan, core::SeverityTenths + 1),
                 std::out_of_range);
    EXPECT_NO_THROW(AnomalousMatrix(RedGreenType::Deutan, 1));
}

// Between the table's severities the matrix is interpolated linearly; at them, and at 0 (normal
// vision), it is the table's own.
TEST(AnomalousVision, InterpolatesBetweenTheTablesSeverities) {
    for (RedGreenType type : {RedGreenType::Protan, RedGreenType::Deutan}) {
        const Mat3 half = InterpolatedAnomalousMatrix(type, 0.55);
        const Mat3& five = AnomalousMatrix(type, 5);
        const Mat3& six = AnomalousMatrix(type, 6);
        const Mat3 zero = InterpolatedAnomalousMatrix(type, 0.0);
        const Mat3 one = InterpolatedAnomalousMatrix(type, 1.0);
        const Mat3 three = InterpolatedAnomalousMatrix(type, 0.3);
        for (std::size_t r = 0; r < 3; ++r) {
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_NEAR(half[r][c], (five[r][c] + six[r][c]) / 2, 1e-12);
                EXPECT_DOUBLE_EQ(zero[r][c], r == c ? 1.0 : 0.0);
                EXPECT_NEAR(one[r][c], AnomalousMatrix(type, 10)[r][c], 1e-12);
                EXPECT_NEAR(three[r][c], AnomalousMatrix(type, 3)[r][c], 1e-12);
            }
        }
    }
    EXPECT_THROW(InterpolatedAnomalousMatrix(RedGreenType::Protan, -0.01), std::out_of_range);
    EXPECT_THROW(InterpolatedAnomalousMatrix(RedGreenType::Deutan, 1.01), std::out_of_range);
}

// A step of more blue and a little less green on a tan ground runs along a tritan confusion
// line: the tritanope keeps a small part of it, the red-green dichromats most of it.
TEST(AnomalousVision, TritanopeLosesBlueAgainstYellowThatRedGreenDichromatsKeep) {
    const Vec3 ground{0.20, 0.18, 0.06};
    const Vec3 figure{0.20 + 0.09 * 0.11, 0.18 - 0.09 * 0.17, 0.06 + 0.09 * 0.98};
    const double normal = DeltaEab(LinearRgbToLab(figure), LinearRgbToLab(ground));
    EXPECT_LT(DistanceSeen(TritanopiaMachado, figure, ground), 0.2 * normal);
    for (RedGreenType type : {RedGreenType::Protan, RedGreenType::Deutan}) {
        EXPECT_GT(DistanceSeen(AnomalousMatrix(type, 10), figure, ground), 0.7 * normal);
    }
}

}  // namespace

}  // namespace plategen
