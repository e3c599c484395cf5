// The follow-up's statistics on small synthetic posteriors and answers: the grid posterior, the
// choice of the next stimulus, both estimators, the observers' log-likelihoods and the rule by
// which the follow-up settles. Seconds long, unlike the simulation of whole follow-ups.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/AssessmentModel.h"
#include "core/FollowUpColour.h"
#include "core/FollowUpDecision.h"
#include "core/FollowUpEstimators.h"
#include "core/FollowUpModel.h"

namespace core {

namespace {

constexpr double NoCap = std::numeric_limits<double>::infinity();

// Draws the same on every platform (SplitMix64).
class Draws {
  public:
    explicit Draws(std::uint64_t seed) : state_(seed) {}
    double Uniform() {
        std::uint64_t x = (state_ += 0x9E3779B97F4A7C15ull);
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return static_cast<double>((x ^ (x >> 31)) >> 11) * 0x1.0p-53;
    }

  private:
    std::uint64_t state_;
};

// The log of a Gaussian's shape around `centre` at every point of the posterior's grid.
std::vector<double> GaussianLogs(const GridPosterior& grid, double centre, double spread) {
    std::vector<double> logs;
    for (int i = 0; i < grid.Count(); ++i) {
        const double z = (grid.At(i) - centre) / spread;
        logs.push_back(-0.5 * z * z);
    }
    return logs;
}

double Sum(const std::vector<double>& values) {
    double sum = 0;
    for (double v : values) sum += v;
    return sum;
}

TEST(GridPosterior, NormalisesWhatItHasBeenToldFromAFlatPrior) {
    GridPosterior posterior(0, 1, 4);
    for (double p : posterior.Probabilities()) EXPECT_DOUBLE_EQ(p, 0.25);
    posterior.AddLogs({std::log(1.0), std::log(3.0), std::log(3.0), std::log(1.0)});
    posterior.AddLogs({0, 0, std::log(2.0), 0});
    const std::vector<double> p = posterior.Probabilities();
    EXPECT_NEAR(Sum(p), 1, 1e-12);
    EXPECT_NEAR(p[0], 1.0 / 11, 1e-12);
    EXPECT_NEAR(p[1], 3.0 / 11, 1e-12);
    EXPECT_NEAR(p[2], 6.0 / 11, 1e-12);
    // Logs far below any double's range of exponents still normalise.
    GridPosterior far(0, 1, 2);
    far.AddLogs({-5000, -5000 - std::log(3.0)});
    EXPECT_NEAR(far.Probabilities()[0], 0.75, 1e-12);
}

TEST(GridPosterior, MeanAndDeviationLimitEachValueToTheCapFirst) {
    const GridPosterior flat(0, 1, 4);  // 0, 1, 2, 3 alike
    EXPECT_NEAR(flat.Mean(NoCap), 1.5, 1e-12);
    EXPECT_NEAR(flat.Deviation(NoCap), std::sqrt(1.25), 1e-12);
    // Capped at 1: 0, 1, 1, 1.
    EXPECT_NEAR(flat.Mean(1), 0.75, 1e-12);
    EXPECT_NEAR(flat.Deviation(1), std::sqrt(0.1875), 1e-12);
    // Everything beyond the cap: the mean is the cap, with no spread.
    EXPECT_NEAR(flat.Mean(-1), -1, 1e-12);
    EXPECT_NEAR(flat.Deviation(-1), 0, 1e-12);
}

// A posterior spread evenly over 3 to 7 on a grid of 0 to 10.
GridPosterior EvenFromThreeToSeven() {
    GridPosterior posterior(0, 1, 11);
    std::vector<double> logs;
    for (int i = 0; i <= 10; ++i) logs.push_back(i >= 3 && i <= 7 ? 0 : -50);
    posterior.AddLogs(logs);
    return posterior;
}

std::vector<double> YesFrom(double edge, double below, double above) {
    std::vector<double> yes;
    for (int i = 0; i <= 10; ++i) yes.push_back(i >= edge ? above : below);
    return yes;
}

TEST(LeastExpectedEntropy, PicksTheStimulusWhoseAnswerSplitsThePosteriorMost) {
    const GridPosterior posterior = EvenFromThreeToSeven();
    std::vector<StimulusChances> candidates;
    candidates.emplace_back(std::vector<double>(11, 0.5));  // a coin: tells nothing
    candidates.emplace_back(YesFrom(7, 0.02, 0.98));        // splits off one point in five
    candidates.emplace_back(YesFrom(5, 0.02, 0.98));        // splits it three to two
    candidates.emplace_back(YesFrom(5, 0.3, 0.7));          // the same split, less sure
    candidates.emplace_back(YesFrom(9, 0.02, 0.98));        // beyond it: nearly always no
    EXPECT_EQ(LeastExpectedEntropy(posterior, candidates), 2);
}

TEST(LeastExpectedEntropy, TiesGoToTheEarlierStimulus) {
    const GridPosterior posterior = EvenFromThreeToSeven();
    std::vector<StimulusChances> candidates;
    candidates.emplace_back(std::vector<double>(11, 0.5));
    candidates.emplace_back(YesFrom(5, 0.1, 0.9));
    candidates.emplace_back(YesFrom(5, 0.1, 0.9));
    EXPECT_EQ(LeastExpectedEntropy(posterior, candidates), 1);
}

double LineGamutLimit(ConfusionLine line) {
    return GamutLimit(StepDirection(line));
}

// Answers drawn from the estimator's own psychometric function for a known threshold: its
// posterior narrows around that threshold.
TEST(ThresholdEstimator, ConvergesTowardsTheThresholdItsAnswersComeFrom) {
    const double limit = LineGamutLimit(ConfusionLine::Deutan);
    for (double threshold : {0.002, 0.006, 0.4 * limit}) {
        ThresholdEstimator estimator(limit);
        const double before = estimator.Posterior().Deviation(NoCap);
        Draws draws(17);
        for (int trial = 0; trial < 60; ++trial) {
            const int s = estimator.NextStimulus();
            const double chance = ChanceCorrect(std::log(estimator.StepOf(s)), std::log(threshold));
            estimator.Record(s, draws.Uniform() < chance);
        }
        EXPECT_NEAR(estimator.Posterior().Mean(NoCap), std::log(threshold), 0.3) << threshold;
        EXPECT_LT(estimator.Posterior().Deviation(NoCap), before / 4) << threshold;
        EXPECT_LT(estimator.Posterior().Mean(estimator.LogGamutLimit() + 1),
                  estimator.LogGamutLimit())
            << "seen within the gamut";
    }
}

TEST(ThresholdEstimator, AThresholdBeyondTheGamutStaysBeyondIt) {
    const double limit = LineGamutLimit(ConfusionLine::Protan);
    ThresholdEstimator estimator(limit);
    for (int trial = 0; trial < 30; ++trial) {
        const int s = estimator.NextStimulus();
        EXPECT_LE(estimator.StepOf(s), limit * (1 + 1e-9));
        estimator.Record(s, false);
    }
    EXPECT_GT(estimator.Posterior().Mean(estimator.LogGamutLimit() + 1), estimator.LogGamutLimit());
}

TEST(BrightnessEstimator, ConvergesTowardsThePointOfEqualityItsAnswersComeFrom) {
    for (double equality : {-0.25, 0.0, 0.35}) {
        BrightnessEstimator estimator;
        Draws draws(29);
        for (int trial = 0; trial < 60; ++trial) {
            const int s = estimator.NextStimulus();
            const auto [red, green] = estimator.LitOf(s);
            // A keen judgement: one of the spreads the estimator weighs.
            const double chance = ChanceRedBrighter(LogLuminanceRatio(red, green), equality, 0.12);
            estimator.Record(s, draws.Uniform() < chance);
        }
        EXPECT_NEAR(estimator.Posterior().Mean(NoCap), equality, 0.08) << equality;
        EXPECT_LT(estimator.Posterior().Deviation(NoCap), 0.08) << equality;
    }
}

// Answers that do not follow the patches' ratio leave the point of equality open: flat, so that it
// weighs every observer alike.
TEST(BrightnessEstimator, LeavesThePointOfEqualityOpenForAGuesser) {
    BrightnessEstimator estimator;
    Draws draws(31);
    for (int trial = 0; trial < 36; ++trial) {
        estimator.Record(estimator.NextStimulus(), draws.Uniform() < 0.5);
    }
    const std::vector<double> p = estimator.Posterior().Probabilities();
    const auto [least, most] = std::minmax_element(p.begin(), p.end());
    EXPECT_LT(*most, 3 * *least);
    EXPECT_GT(estimator.Posterior().Deviation(NoCap), 0.5);
}

// Posteriors on the estimators' own grids, each narrow around what `observer` is expected to
// measure with a tritan threshold of `tritan` (natural log), the balance `balanceOff` from his.
struct SyntheticMeasurements {
    ThresholdEstimator protan{LineGamutLimit(ConfusionLine::Protan)};
    ThresholdEstimator deutan{LineGamutLimit(ConfusionLine::Deutan)};
    ThresholdEstimator tritan{LineGamutLimit(ConfusionLine::Tritan)};
    BrightnessEstimator brightness;
    GridPosterior protanPosterior = protan.Posterior();
    GridPosterior deutanPosterior = deutan.Posterior();
    GridPosterior tritanPosterior = tritan.Posterior();
    GridPosterior brightnessPosterior = brightness.Posterior();

    SyntheticMeasurements(const Observer& observer, double logTritan, double balanceOff = 0) {
        const ExpectedPattern pattern = ExpectedPatternOf(observer);
        constexpr double Spread = 0.08;
        protanPosterior.AddLogs(
            GaussianLogs(protanPosterior, logTritan + pattern.protanOverTritan, Spread));
        deutanPosterior.AddLogs(
            GaussianLogs(deutanPosterior, logTritan + pattern.deutanOverTritan, Spread));
        const double tritanAt =
            pattern.tritanBeyondGamut ? tritanPosterior.At(tritanPosterior.Count() - 1) : logTritan;
        tritanPosterior.AddLogs(GaussianLogs(tritanPosterior, tritanAt, Spread));
        brightnessPosterior.AddLogs(
            GaussianLogs(brightnessPosterior, pattern.brightness + balanceOff, 0.03));
    }

    std::vector<double> LogLikelihoods(double brightnessMoved = 0) const {
        FollowUpMeasurements measured;
        measured.protan = &protanPosterior;
        measured.deutan = &deutanPosterior;
        measured.tritan = &tritanPosterior;
        measured.brightness = &brightnessPosterior;
        measured.tritanLogGamutLimit = tritan.LogGamutLimit();
        measured.brightnessMoved = brightnessMoved;
        return FollowUpLogLikelihoods(measured);
    }
};

class FollowUpLogLikelihoodsTest : public ::testing::TestWithParam<Observer> {};

// Measurements that are just what an observer is expected to measure make him the likeliest of
// all the observers weighed, whatever the screen's overall sensitivity.
TEST_P(FollowUpLogLikelihoodsTest, TheObserverWhosePatternWasMeasuredIsLikeliest) {
    const Observer expected = GetParam();
    for (double logTritan : {std::log(0.003), std::log(0.008)}) {
        const std::vector<double> logs =
            SyntheticMeasurements(expected, logTritan).LogLikelihoods();
        ASSERT_EQ(logs.size(), AssessedObservers().size());
        const auto likeliest =
            static_cast<std::size_t>(std::max_element(logs.begin(), logs.end()) - logs.begin());
        EXPECT_EQ(AssessedObservers()[likeliest].type, expected.type) << logTritan;
        EXPECT_EQ(AssessedObservers()[likeliest].severityTenths, expected.severityTenths)
            << logTritan;
    }
}

// The balance weighed as if moved (as the finding asks before it names a type) weighs every
// observer as a balance measured there does, whichever way it is moved.
TEST(FollowUpLogLikelihoods, ABalanceMovedWeighsAsOneMeasuredThere) {
    const Observer protan{ObserverType::Protan, 3};
    const double logTritan = std::log(0.004);
    const std::vector<double> measured = SyntheticMeasurements(protan, logTritan).LogLikelihoods();
    for (double moved : {-0.1, 0.05}) {
        const std::vector<double> movedLogs =
            SyntheticMeasurements(protan, logTritan).LogLikelihoods(moved);
        const std::vector<double> there =
            SyntheticMeasurements(protan, logTritan, moved).LogLikelihoods();
        ASSERT_EQ(movedLogs.size(), there.size());
        for (std::size_t k = 0; k < there.size(); ++k) {
            EXPECT_NEAR(movedLogs[k], there[k], 1e-6) << moved << " " << k;
        }
        EXPECT_NE(movedLogs, measured) << moved;
    }
}

std::string NameOf(const Observer& observer) {
    constexpr const char* Types[] = {"normal", "protan", "deutan", "tritan"};
    return Types[static_cast<int>(observer.type)] + std::to_string(observer.severityTenths);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FollowUpLogLikelihoodsTest,
    ::testing::Values(Observer{ObserverType::Normal, 0}, Observer{ObserverType::Protan, 3},
                      Observer{ObserverType::Protan, 7}, Observer{ObserverType::Deutan, 5},
                      Observer{ObserverType::Deutan, 10}, Observer{ObserverType::Tritan, 10}),
    [](const auto& info) { return NameOf(info.param); });

// The finding's evidence from estimators that have measured nothing, and plate log-likelihoods.
struct Evidence {
    ThresholdEstimator protan{LineGamutLimit(ConfusionLine::Protan)};
    ThresholdEstimator deutan{LineGamutLimit(ConfusionLine::Deutan)};
    ThresholdEstimator tritan{LineGamutLimit(ConfusionLine::Tritan)};
    BrightnessEstimator brightness;
    ObserverLogs plates;

    FollowUpEvidence Of(int missedCatches = 0) const {
        return {&protan, &deutan, &tritan, &brightness, &plates, missedCatches, 0};
    }
};

// With nothing measured every observer is alike likely: "none found" is the finding, clear of
// the limit for naming a deficiency by that limit (ten to one) and by no more.
TEST(FindingSettled, NothingMeasuredSettlesOnlyForMarginsWithinTheDeficiencyLimit) {
    const Evidence nothing;
    EXPECT_EQ(DecideFinding(nothing.Of()).type, LikelyType::None);
    EXPECT_TRUE(FindingSettled(nothing.Of(), 2.2));
    EXPECT_FALSE(FindingSettled(nothing.Of(), 2.4));
}

TEST(FindingSettled, TwoMissedCatchTrialsSettleOnUnreliable) {
    const Evidence nothing;
    EXPECT_FALSE(FindingSettled(nothing.Of(MissedCatchesUnreliable - 1), 2.4));
    EXPECT_TRUE(FindingSettled(nothing.Of(MissedCatchesUnreliable), 1e9));
    EXPECT_EQ(DecideFinding(nothing.Of(MissedCatchesUnreliable)).type, LikelyType::Unreliable);
}

// Plates that only a strong deutan reads so, nothing measured: a strong weakness is found, clear
// by far, but which type is for the follow-up's own measurements to tell (the plates' model takes
// the screen for sRGB): unclear, clear of the limit for naming a type by that limit and no more.
TEST(FindingSettled, PlatesAloneFindAWeaknessButLeaveItsTypeToTheMeasurements) {
    Evidence deutan;
    for (const Observer& o : AssessedObservers()) {
        deutan.plates.push_back(o.type == ObserverType::Deutan && o.severityTenths >= 7 ? 0 : -40);
    }
    const FollowUpFinding finding = DecideFinding(deutan.Of());
    EXPECT_EQ(finding.type, LikelyType::Unclear);
    EXPECT_EQ(finding.extent, LikelyExtent::Strong);
    EXPECT_TRUE(FindingSettled(deutan.Of(), 0.8));
    EXPECT_FALSE(FindingSettled(deutan.Of(), 1.0));
}

}  // namespace

}  // namespace core
