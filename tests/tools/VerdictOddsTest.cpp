/*
 * Checks on inputs small enough to work out by hand how each plate's chance of a right answer
 * turns into the chances of each score, and those into the odds of the three verdicts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "core/ResultReport.h"
#include "tools/plategen/VerdictOdds.h"

namespace plategen {

namespace {

TEST(ScoreDistribution, ConvolvesEachPlatesChance) {
    // Entry k is the chance of exactly k right answers, so three plates give four entries. The
    // sure plate fixes one right answer, and the half-chance plate makes it 1 or 2.
    const std::vector<double> scores = ScoreDistribution({1.0, 0.0, 0.5});
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_DOUBLE_EQ(scores[0], 0.0);
    EXPECT_DOUBLE_EQ(scores[1], 0.5);
    EXPECT_DOUBLE_EQ(scores[2], 0.5);
    EXPECT_DOUBLE_EQ(scores[3], 0.0);
    const std::vector<double> coins = ScoreDistribution(std::vector<double>(10, 0.3));
    EXPECT_NEAR(std::accumulate(coins.begin(), coins.end(), 0.0), 1.0, 1e-12);
    // All ten right has chance 0.3^10, about 5.9e-6, so the tolerance must be far below that to
    // mean anything.
    EXPECT_NEAR(coins[10], std::pow(0.3, 10), 1e-15);
}

struct OddsCase {
    const char* name;
    int certain;   // plates answered right for sure
    int hopeless;  // plates answered wrong for sure
    double flawless, normal, colourWeak;
};

class VerdictOddsCase : public ::testing::TestWithParam<OddsCase> {};

// The verdict bands: all 36 right, at least NormalVisionThreshold, fewer.
TEST_P(VerdictOddsCase, FollowTheResultReportsBands) {
    std::vector<double> right(static_cast<std::size_t>(GetParam().certain), 1.0);
    right.resize(right.size() + static_cast<std::size_t>(GetParam().hopeless), 0.0);
    const VerdictOdds odds = VerdictOddsOf(right);
    EXPECT_DOUBLE_EQ(odds.flawless, GetParam().flawless);
    EXPECT_DOUBLE_EQ(odds.normal, GetParam().normal);
    EXPECT_DOUBLE_EQ(odds.colourWeak, GetParam().colourWeak);
}

// 34 and 33 right lie on either side of NormalVisionThreshold, so moving it fails a case.
INSTANTIATE_TEST_SUITE_P(Scores, VerdictOddsCase,
                         ::testing::Values(OddsCase{"AllRight", 36, 0, 1, 0, 0},
                                           OddsCase{"TwoWrong", 34, 2, 0, 1, 0},
                                           OddsCase{"ThreeWrong", 33, 3, 0, 0, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VerdictOdds, OfACoinTossPlateSplitFlawlessAndNormal) {
    // The score is 35 or 36, equally likely, and both are too high for colour-weak.
    std::vector<double> right(35, 1.0);
    right.push_back(0.5);
    const VerdictOdds odds = VerdictOddsOf(right);
    EXPECT_DOUBLE_EQ(odds.flawless, 0.5);
    EXPECT_DOUBLE_EQ(odds.normal, 0.5);
    EXPECT_DOUBLE_EQ(odds.colourWeak, 0.0);
}

}  // namespace

}  // namespace plategen
