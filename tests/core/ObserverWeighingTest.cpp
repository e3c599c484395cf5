#include "core/ObserverWeighing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/AssessmentModel.h"

namespace core {

namespace {

constexpr double Unlikely = -60;

// Log-likelihoods over AssessedObservers(): `unlikely` for all but those `likelihood` gives one.
template <typename Likelihood>
ObserverLogs LogsWhere(Likelihood likelihood) {
    ObserverLogs logs;
    for (const Observer& o : AssessedObservers()) logs.push_back(likelihood(o));
    return logs;
}

constexpr WeighingRule BySingleSeverity{.deficiency = 2.3,
                                        .yellowBlueType = 1.1,
                                        .redGreenApart = 1.1,
                                        .redGreenOverYellowBlue = 1.1,
                                        .slightestFoundNone = true,
                                        .extentBySingleSeverity = true};
constexpr WeighingRule ByBandMean{.deficiency = 2.3,
                                  .yellowBlueType = 2.3,
                                  .redGreenApart = 0.9,
                                  .redGreenOverYellowBlue = -INFINITY,
                                  .slightestFoundNone = false,
                                  .extentBySingleSeverity = false};

TEST(ObserverWeighing, LogMeanExpIsTheLogOfTheMeanLikelihoodWithoutUnderflow) {
    EXPECT_NEAR(LogMeanExp({0, std::log(3.0)}), std::log(2.0), 1e-12);
    EXPECT_NEAR(LogMeanExp({-1000, -1000 + std::log(3.0)}), -1000 + std::log(2.0), 1e-9);
    EXPECT_EQ(LogMeanExp({}), -INFINITY);
    EXPECT_EQ(LogMeanExp({-INFINITY, -INFINITY}), -INFINITY);
}

TEST(ObserverWeighing, ObserversStandForTheirConfusionLinesTypes) {
    EXPECT_EQ(LikelyTypeOf(Observer{ObserverType::Normal, 0}), LikelyType::None);
    EXPECT_EQ(LikelyTypeOf(Observer{ObserverType::Protan, 1}), LikelyType::None)
        << "too slight for a band";
    EXPECT_EQ(LikelyTypeOf(Observer{ObserverType::Protan, 2}), LikelyType::Protan);
    EXPECT_EQ(LikelyTypeOf(Observer{ObserverType::Deutan, 10}), LikelyType::Deutan);
    EXPECT_EQ(LikelyTypeOf(Observer{ObserverType::Tritan, 10}), LikelyType::YellowBlue);
    EXPECT_EQ(LikelyTypeOf(ConfusionLine::Protan), LikelyType::Protan);
    EXPECT_EQ(LikelyTypeOf(ConfusionLine::Deutan), LikelyType::Deutan);
    EXPECT_EQ(LikelyTypeOf(ConfusionLine::Tritan), LikelyType::YellowBlue);
    EXPECT_EQ(ConfusionLineOf(ObserverType::Tritan), ConfusionLine::Tritan);
    EXPECT_FALSE(ConfusionLineOf(ObserverType::Normal).has_value());
}

TEST(ObserverWeighing, AGroupWeighsItsObserversAlike) {
    // Deutans 0.7 to 1.0 (the strong band) at 0 and 2·log 2 below, everyone else unlikely.
    const ObserverLogs logs = LogsWhere([](const Observer& o) {
        if (o.type != ObserverType::Deutan || o.severityTenths < 7) return Unlikely;
        return o.severityTenths % 2 == 0 ? 0.0 : -2 * std::log(2.0);
    });
    const double mean = std::log((1 + 0.25 + 1 + 0.25) / 4);
    EXPECT_NEAR(
        GroupLogLikelihood(logs, BySingleSeverity, LikelyType::Deutan, LikelyExtent::Strong), mean,
        1e-12);
    // The type's mean is over its ten severities, or its nine from 0.2 on.
    EXPECT_NEAR(GroupLogLikelihood(logs, ByBandMean, LikelyType::Deutan), mean + std::log(0.4),
                1e-9);
    EXPECT_NEAR(GroupLogLikelihood(logs, BySingleSeverity, LikelyType::Deutan),
                mean + std::log(4.0 / 9), 1e-9);
    EXPECT_EQ(
        GroupLogLikelihood(logs, BySingleSeverity, LikelyType::YellowBlue, LikelyExtent::Mild),
        -INFINITY)
        << "no tritan observer is mild";
}

TEST(ObserverWeighing, AStrongDeutanIsFoundTypedAndBandedByEitherRule) {
    const ObserverLogs logs = LogsWhere([](const Observer& o) {
        return o.type == ObserverType::Deutan && o.severityTenths >= 7 ? 0.0 : Unlikely;
    });
    for (const WeighingRule& rule : {BySingleSeverity, ByBandMean}) {
        EXPECT_TRUE(DeficiencyFound(logs, rule).value);
        EXPECT_EQ(ClearType(logs, rule).value, LikelyType::Deutan);
        EXPECT_EQ(LikeliestExtent(logs, rule, LikelyType::Deutan).value, LikelyExtent::Strong);
        EXPECT_GT(LikeliestExtent(logs, rule, LikelyType::Deutan).margin, 10);
    }
}

TEST(ObserverWeighing, NothingMeasuredFindsNoneClearOfItsLimitByTheLimit) {
    const ObserverLogs flat(AssessedObservers().size(), 0.0);
    const Decided<bool> found = DeficiencyFound(flat, ByBandMean);
    EXPECT_FALSE(found.value);
    EXPECT_NEAR(found.margin, ByBandMean.deficiency, 1e-12);
    EXPECT_EQ(ClearType(flat, BySingleSeverity).value, LikelyType::Unclear);
}

// Protan and deutan alike likely: unclear, and its margin is how far they are from the limit.
TEST(ObserverWeighing, RedGreenTypesTooCloseAreUnclear) {
    for (double apart : {0.5, 1.5}) {
        const ObserverLogs logs = LogsWhere([apart](const Observer& o) {
            if (o.type == ObserverType::Protan) return apart;
            return o.type == ObserverType::Deutan ? 0.0 : Unlikely;
        });
        const Decided<LikelyType> type = ClearType(logs, BySingleSeverity);
        EXPECT_EQ(type.value, apart >= 1.1 ? LikelyType::Protan : LikelyType::Unclear) << apart;
        EXPECT_NEAR(type.margin, std::fabs(apart - 1.1), 1e-9) << apart;
    }
}

// Yellow-blue needs its own limit over either red-green type; a red-green type needs its limit
// over yellow-blue only where the rule asks for one.
TEST(ObserverWeighing, YellowBlueAndRedGreenTypesAreNamedByTheirOwnLimits) {
    const auto logs = [](double tritan, double protan) {
        return LogsWhere([=](const Observer& o) {
            if (o.type == ObserverType::Tritan) return tritan;
            return o.type == ObserverType::Protan ? protan : Unlikely;
        });
    };
    EXPECT_EQ(ClearType(logs(2.0, 0), BySingleSeverity).value, LikelyType::YellowBlue);
    EXPECT_EQ(ClearType(logs(2.0, 0), ByBandMean).value, LikelyType::Protan)
        << "yellow-blue is likelier but short of its limit, and protan need only not be it";
    EXPECT_EQ(ClearType(logs(3.0, 0), ByBandMean).value, LikelyType::YellowBlue);
    EXPECT_EQ(ClearType(logs(0.5, 0), BySingleSeverity).value, LikelyType::Unclear);
    EXPECT_EQ(ClearType(logs(-2.0, 0), BySingleSeverity).value, LikelyType::Protan);
}

// A moderate deutan 0.6 likeliest of all, the strong severities each a little less likely: the
// likeliest single severity is moderate, the likeliest band by its mean is strong.
TEST(ObserverWeighing, TheRuleSaysWhetherASingleSeverityOrABandsMeanGivesTheExtent) {
    const ObserverLogs logs = LogsWhere([](const Observer& o) {
        if (o.type != ObserverType::Deutan) return Unlikely;
        if (o.severityTenths == 6) return 0.0;
        return o.severityTenths >= 7 ? -0.5 : -5.0;
    });
    const Decided<LikelyExtent> single =
        LikeliestExtent(logs, BySingleSeverity, LikelyType::Deutan);
    EXPECT_EQ(single.value, LikelyExtent::Moderate);
    EXPECT_NEAR(single.margin, 0.5, 1e-12);
    const Decided<LikelyExtent> band = LikeliestExtent(logs, ByBandMean, LikelyType::Deutan);
    EXPECT_EQ(band.value, LikelyExtent::Strong);
    EXPECT_NEAR(band.margin, -0.5 - std::log((1 + std::exp(-5.0)) / 2), 1e-9);
}

}  // namespace

}  // namespace core
