#include <gtest/gtest.h>

#include "tools/common/SeededRandom.h"
#include "tools/plategen/Separability.h"

namespace plategen {

namespace {

using tools::SeededRandom;

TEST(BestThreshold, ScoresCleanSplitsOverlapAndTies) {
    struct Case {
        std::vector<double> figure;
        std::vector<double> ground;
        double expected;
    };
    const std::vector<Case> cases{
        {{5, 6, 7}, {1, 2, 3}, 1.0},          // apart: perfect
        {{1, 2, 3}, {5, 6, 7}, 1.0},          // apart, figure below: folded to 1
        {{1, 2, 3, 4}, {1, 2, 3, 4}, 0.5},    // the same values: nothing to tell
        {{4, 4, 4}, {4, 4, 4}, 0.5},          // ties cannot be cut
        {{2, 3, 4, 10}, {0, 1, 5, 6}, 0.75},  // best cut above 1: 4/4 above vs 2/4 below
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(BestThresholdBalancedAccuracy(c.figure, c.ground), c.expected);
    }
}

FeatureRows GaussianCloud(SeededRandom& random, int count, std::vector<double> centre) {
    FeatureRows rows;
    for (int i = 0; i < count; ++i) {
        std::vector<double> row = centre;
        for (double& v : row) v += random.Gaussian();
        rows.push_back(row);
    }
    return rows;
}

// Two clouds apart along a direction that no single feature shows well: the discriminant has to
// combine the features, and its accuracy must follow the clouds' distance.
TEST(FisherDiscriminant, FindsAnObliqueDifferenceAndIgnoresNone) {
    SeededRandom random(7);
    const FeatureRows farFigure = GaussianCloud(random, 400, {3, 3, 0});
    const FeatureRows farGround = GaussianCloud(random, 400, {0, 0, 0});
    EXPECT_GT(FisherBalancedAccuracy(farFigure, farGround), 0.97);

    const FeatureRows sameFigure = GaussianCloud(random, 400, {0, 0, 0});
    const FeatureRows sameGround = GaussianCloud(random, 400, {0, 0, 0});
    EXPECT_LT(FisherBalancedAccuracy(sameFigure, sameGround), 0.56);
}

// Correlated noise: the difference lies across the long axis of the noise, where plain
// distance between means would be fooled. Fisher's weighting by the scatter sees it.
TEST(FisherDiscriminant, WeighsFeaturesByTheirNoise) {
    SeededRandom random(11);
    auto stretched = [&](double shift) {
        FeatureRows rows;
        for (int i = 0; i < 500; ++i) {
            const double along = 10 * random.Gaussian();
            const double across = 0.3 * random.Gaussian();
            rows.push_back({along + across + shift, along - across - shift});
        }
        return rows;
    };
    EXPECT_GT(FisherBalancedAccuracy(stretched(1.0), stretched(0.0)), 0.95);
}

TEST(SeededRandom, SameSeedSameNumbersInRange) {
    SeededRandom a(42);
    SeededRandom b(42);
    double sum = 0;
    for (int i = 0; i < 10000; ++i) {
        const double u = a.Unit();
        ASSERT_EQ(u, b.Unit());
        ASSERT_GE(u, 0.0);
        ASSERT_LT(u, 1.0);
        sum += u;
    }
    EXPECT_NEAR(sum / 10000, 0.5, 0.01);
    EXPECT_NE(SeededRandom(1).Unit(), SeededRandom(2).Unit());
}

}  // namespace

}  // namespace plategen
