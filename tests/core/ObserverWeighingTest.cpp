#include "core/ObserverWeighing.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "core/AssessmentModel.h"
#include "tests/core/AssessmentWords.h"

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

// Rules like the plates' and the follow-up's (core/Assessment.cpp, core/FollowUpDecision.cpp).
constexpr WeighingRule PlateLike{.deficiency = 2.3,
                                 .yellowBlueType = 1.1,
                                 .redGreenApart = 1.1,
                                 .redGreenOverYellowBlue = 1.1,
                                 .slightestFoundNone = true};
constexpr WeighingRule FollowUpLike{.deficiency = 2.3,
                                    .yellowBlueType = 2.3,
                                    .redGreenApart = 0.9,
                                    .redGreenOverYellowBlue = -INFINITY,
                                    .slightestFoundNone = false};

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
    EXPECT_NEAR(GroupLogLikelihood(logs, PlateLike, LikelyType::Deutan, LikelyExtent::Strong), mean,
                1e-12);
    // The type's mean is over its ten severities, or its nine from 0.2 on.
    EXPECT_NEAR(GroupLogLikelihood(logs, FollowUpLike, LikelyType::Deutan), mean + std::log(0.4),
                1e-9);
    EXPECT_NEAR(GroupLogLikelihood(logs, PlateLike, LikelyType::Deutan), mean + std::log(4.0 / 9),
                1e-9);
    EXPECT_EQ(GroupLogLikelihood(logs, PlateLike, LikelyType::YellowBlue, LikelyExtent::Mild),
              -INFINITY)
        << "no tritan observer is mild";
}

TEST(ObserverWeighing, AStrongDeutanIsFoundTypedAndBandedUnderEitherRule) {
    const ObserverLogs logs = LogsWhere([](const Observer& o) {
        return o.type == ObserverType::Deutan && o.severityTenths >= 7 ? 0.0 : Unlikely;
    });
    for (const WeighingRule& rule : {PlateLike, FollowUpLike}) {
        EXPECT_TRUE(DeficiencyFound(logs, rule).value);
        EXPECT_EQ(ClearType(logs, rule).value, LikelyType::Deutan);
        EXPECT_EQ(LikeliestExtent(logs, rule, LikelyType::Deutan).value, LikelyExtent::Strong);
        EXPECT_GT(LikeliestExtent(logs, rule, LikelyType::Deutan).margin, 10);
    }
}

TEST(ObserverWeighing, NothingMeasuredFindsNoneClearOfItsLimitByTheLimit) {
    const ObserverLogs flat(AssessedObservers().size(), 0.0);
    const Decided<bool> found = DeficiencyFound(flat, FollowUpLike);
    EXPECT_FALSE(found.value);
    EXPECT_NEAR(found.margin, FollowUpLike.deficiency, 1e-12);
    EXPECT_EQ(ClearType(flat, PlateLike).value, LikelyType::Unclear);
}

// Protan and deutan alike likely: unclear, and its margin is how far they are from the limit.
TEST(ObserverWeighing, RedGreenTypesTooCloseAreUnclear) {
    for (double apart : {0.5, 1.5}) {
        const ObserverLogs logs = LogsWhere([apart](const Observer& o) {
            if (o.type == ObserverType::Protan) return apart;
            return o.type == ObserverType::Deutan ? 0.0 : Unlikely;
        });
        const Decided<LikelyType> type = ClearType(logs, PlateLike);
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
    EXPECT_EQ(ClearType(logs(2.0, 0), PlateLike).value, LikelyType::YellowBlue);
    EXPECT_EQ(ClearType(logs(2.0, 0), FollowUpLike).value, LikelyType::Protan)
        << "yellow-blue is likelier but short of its limit, and protan need only not be it";
    EXPECT_EQ(ClearType(logs(3.0, 0), FollowUpLike).value, LikelyType::YellowBlue);
    EXPECT_EQ(ClearType(logs(0.5, 0), PlateLike).value, LikelyType::Unclear);
    EXPECT_EQ(ClearType(logs(-2.0, 0), PlateLike).value, LikelyType::Protan);
}

// Deutans' log-likelihoods by severity in tenths (from 0.1), everyone else unlikely.
ObserverLogs DeutanLogs(const std::array<double, 10>& bySeverity) {
    return LogsWhere([&](const Observer& o) {
        if (o.type != ObserverType::Deutan) return Unlikely;
        return bySeverity[static_cast<std::size_t>(o.severityTenths - 1)];
    });
}

struct ExtentCase {
    const char* what;
    std::array<double, 10> deutan;  // 0.1 to 1.0
    LikelyExtent band;
    double margin;  // NAN: only that the band is clear
};

constexpr double L = Unlikely;
const double Log2 = std::log(2.0);

// One extent rule for both decisions: a band's mean weighed with its best severity's share of
// it. Each case says which band the band mean alone and the single likeliest severity alone
// would give, where they differ.
const ExtentCase ExtentCases[] = {
    // One severity in each band: its share is the band's mean, so the margin is the means'
    // (1 + log 2), not the single severities' (1).
    {"sharp, one severity a band",
     {L, L, L, L, 0, L, L, -1, L, L},
     LikelyExtent::Moderate,
     1 + Log2},
    // Deutan 0.6 fits best; the four strong severities each a little less, so the strong
    // band's mean is the likelier (a band mean alone: strong). Alike severities add nothing
    // to the best one's share: moderate.
    {"a flat strong band below the best moderate severity",
     {L, L, L, L, -5, 0, -0.5, -0.5, -0.5, -0.5},
     LikelyExtent::Moderate,
     NAN},
    // The same, the strong severities nearly as likely as 0.6 and 0.5 far off: the strong
    // band explains what was seen as a whole (a single severity alone: moderate).
    {"a flat strong band just below a lone moderate severity",
     {L, L, L, L, -10, 0, -0.1, -0.1, -0.1, -0.1},
     LikelyExtent::Strong,
     NAN},
    // Flat bands: the wider strong band needs to be likelier than the moderate one by the
    // weight of the best severity's share times log 2 (a quarter against a half), 0.3·log 2.
    {"flat bands, the strong just likelier",
     {L, L, L, L, -1, -1, -0.95, -0.95, -0.95, -0.95},
     LikelyExtent::Moderate,
     NAN},
    {"flat bands, the strong clearly likelier",
     {L, L, L, L, -1, -1, -0.5, -0.5, -0.5, -0.5},
     LikelyExtent::Strong,
     NAN},
    {"a mild deutan 0.3", {-4, -2, 0, -2, -4, -8, L, L, L, L}, LikelyExtent::Mild, NAN},
};

TEST(ObserverWeighing, TheExtentIsTheBandOfTheBestBlendOfBandMeanAndBestSeverity) {
    for (const ExtentCase& c : ExtentCases) {
        const ObserverLogs logs = DeutanLogs(c.deutan);
        for (const WeighingRule& rule : {PlateLike, FollowUpLike}) {
            const Decided<LikelyExtent> extent = LikeliestExtent(logs, rule, LikelyType::Deutan);
            EXPECT_EQ(ExtentName(extent.value), ExtentName(c.band)) << c.what;
            EXPECT_GT(extent.margin, 0) << c.what;
            if (!std::isnan(c.margin)) {
                EXPECT_NEAR(extent.margin, c.margin, 1e-9) << c.what;
            }
            // With the type unclear both red-green types are weighed; the protans, all unlikely,
            // leave the band as it is.
            EXPECT_EQ(LikeliestExtent(logs, rule, LikelyType::Unclear).value, c.band) << c.what;
        }
    }
}

}  // namespace

}  // namespace core
