#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <map>
#include <random>
#include <tuple>

#include "core/Assessment.h"
#include "core/AssessmentModelForTests.h"
#include "core/BuiltInBank.h"
#include "core/PlateSizes.h"
#include "core/PlateVisibility.h"
#include "core/QuestionBank.h"
#include "tests/core/AssessmentWords.h"
#include "tests/core/SimulatedObserver.h"
#include "tests/core/SimulatedRuns.h"
#include "tests/support/ExpectedTexts.h"

namespace core {

namespace {

const VectorBankLines& Bank() {
    static const VectorBankLines bank(BuiltInQuestionLines(), BuiltInAnswerLines());
    return bank;
}

// The reading the observer most likely chooses on each plate.
Readings LikeliestReadings(const Observer& observer) {
    Readings readings;
    for (int n = 1; n <= PlateCount; ++n) {
        const auto chances = ExpectedChoices(n, observer);
        const auto best = std::max_element(chances.begin(), chances.end()) - chances.begin();
        readings.push_back(static_cast<Reading>(best) + FirstReading);
    }
    return readings;
}

// A test's name made of the observer's: letters and digits only, as GoogleTest asks.
std::string TestNameOf(std::string name) {
    std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
    return name;
}

// The type each simulated observer should be given.
LikelyType TypeOf(ObserverType type) {
    static const std::map<ObserverType, LikelyType> types{
        {ObserverType::Normal, LikelyType::None},
        {ObserverType::Protan, LikelyType::Protan},
        {ObserverType::Deutan, LikelyType::Deutan},
        {ObserverType::Tritan, LikelyType::YellowBlue}};
    return types.at(type);
}

TEST(Assessment, GivesTheScoreAndVerdictAsTheResultReportDoes) {
    Readings readings;
    for (int i = 0; i < PlateCount; ++i) {
        readings.push_back(ReadingOfCaption(OptionsOf(Bank(), i), AnswerOf(Bank(), i)));
    }
    Assessment all = AssessReadings(readings);
    EXPECT_EQ(all.correctCount, 36);
    EXPECT_EQ(VerdictText(all.verdict), expected::Flawless);
    EXPECT_EQ(all.type, LikelyType::None);
    EXPECT_EQ(all.extent, LikelyExtent::NoneFound);

    readings[0] = 1;
    readings[1] = 1;
    readings[2] = 1;
    const Assessment three = AssessReadings(readings);
    EXPECT_EQ(three.correctCount, 33);
    EXPECT_EQ(VerdictText(three.verdict), expected::ColourBlind);
}

TEST(Assessment, RefusesAnyOtherNumberOfReadingsAndIgnoresUnofferedOnes) {
    EXPECT_THROW(AssessReadings(Readings(35, 1)), std::invalid_argument);
    EXPECT_THROW(AssessReadings(Readings(37, 1)), std::invalid_argument);
    Readings readings = LikeliestReadings({ObserverType::Deutan, 10});
    const double before = LogLikelihood(readings, {ObserverType::Normal, 0});
    readings[4] = LastReading + 1;
    EXPECT_LT(LogLikelihood(readings, {ObserverType::Normal, 0}), 0.0);
    EXPECT_GE(LogLikelihood(readings, {ObserverType::Normal, 0}), before);
}

struct TypicalCase {
    Observer observer;
    LikelyType type;
    LikelyExtent extent;
};

class TypicalReadings : public ::testing::TestWithParam<TypicalCase> {};

// The readings each observer most likely gives are assessed as his type and extent.
TEST_P(TypicalReadings, AreAssessedAsTheObserversTypeAndExtent) {
    const Assessment a = AssessReadings(LikeliestReadings(GetParam().observer));
    EXPECT_EQ(TypeName(a.type), TypeName(GetParam().type));
    EXPECT_EQ(ExtentName(a.extent), ExtentName(GetParam().extent));
}

INSTANTIATE_TEST_SUITE_P(
    Observers, TypicalReadings,
    ::testing::Values(
        TypicalCase{{ObserverType::Normal, 0}, LikelyType::None, LikelyExtent::NoneFound},
        TypicalCase{{ObserverType::Protan, 10}, LikelyType::Protan, LikelyExtent::Strong},
        TypicalCase{{ObserverType::Deutan, 9}, LikelyType::Deutan, LikelyExtent::Strong},
        TypicalCase{{ObserverType::Protan, 6}, LikelyType::Protan, LikelyExtent::Moderate},
        TypicalCase{{ObserverType::Deutan, 6}, LikelyType::Deutan, LikelyExtent::Moderate},
        TypicalCase{{ObserverType::Tritan, 10}, LikelyType::YellowBlue, LikelyExtent::Strong}),
    [](const auto& info) { return TestNameOf(ObserverName({info.param.observer})); });

TEST(SeverityBands, SplitTheLadderIntoNoneMildModerateAndStrong) {
    const std::vector<LikelyExtent> expected{
        LikelyExtent::NoneFound, LikelyExtent::NoneFound, LikelyExtent::Mild,
        LikelyExtent::Mild,      LikelyExtent::Mild,      LikelyExtent::Moderate,
        LikelyExtent::Moderate,  LikelyExtent::Strong,    LikelyExtent::Strong,
        LikelyExtent::Strong,    LikelyExtent::Strong};
    for (int tenths = 0; tenths <= SeverityTenths; ++tenths) {
        EXPECT_EQ(ExtentOfSeverity(tenths), expected[static_cast<std::size_t>(tenths)]) << tenths;
    }
}

// What the simulated runs must show, per observer.
struct Target {
    Simulated observer;
    enum { TypedRight, ExtentRight, NoneFound } what;
    LikelyExtent extent;  // for ExtentRight
    double atLeast;
};

class SimulatedRuns : public ::testing::TestWithParam<Target> {};

TEST_P(SimulatedRuns, MeetTheirTarget) {
    const Target& t = GetParam();
    const Outcomes& outcomes = OutcomesOf(t.observer);
    const double share = t.what == Target::TypedRight
                             ? outcomes.ShareOf(TypeOf(t.observer.observer.type))
                         : t.what == Target::ExtentRight ? outcomes.ShareOf(t.extent)
                                                         : outcomes.ShareOf(LikelyType::None);
    EXPECT_GE(share, t.atLeast) << ObserverName(t.observer);
}

std::string TargetName(const Target& target) {
    static const char* const what[] = {"Typed", "Extent", "NoneFound"};
    return TestNameOf(ObserverName(target.observer) + what[target.what]);
}

const Simulated Normal{{ObserverType::Normal, 0}};
Simulated Protan(int tenths) {
    return {{ObserverType::Protan, tenths}};
}
Simulated Deutan(int tenths) {
    return {{ObserverType::Deutan, tenths}};
}

// The targets: normal vision "none found" in 98 % of runs; dichromats typed right in 95 %;
// severity 0.6 typed right in 80 %; the extent band right in 80 % at the middle of each band
// (BandMiddle, below). The moderate and strong bands are held to 80 % on either side of their
// middles too, the table's rows next to them, but for deutans of severity 0.6, the moderate
// band's upper edge: only the grade 4 plates tell 0.6 from 0.7 for them, and even knowing the
// type and choosing between those two severities alone the readings point to the right one in
// about four runs of five (docs/plates.md, "What the model cannot give"), so for them the test
// holds what the plates give.
constexpr double DeutanAtSixTenthsModerate = 0.72;

INSTANTIATE_TEST_SUITE_P(
    Targets, SimulatedRuns,
    ::testing::Values(Target{Normal, Target::NoneFound, {}, 0.98},
                      Target{Protan(10), Target::TypedRight, {}, 0.95},
                      Target{Deutan(10), Target::TypedRight, {}, 0.95},
                      Target{Protan(6), Target::TypedRight, {}, 0.80},
                      Target{Deutan(6), Target::TypedRight, {}, 0.80},
                      Target{Protan(5), Target::ExtentRight, LikelyExtent::Moderate, 0.80},
                      Target{Deutan(5), Target::ExtentRight, LikelyExtent::Moderate, 0.80},
                      Target{Protan(6), Target::ExtentRight, LikelyExtent::Moderate, 0.80},
                      Target{Deutan(6), Target::ExtentRight, LikelyExtent::Moderate,
                             DeutanAtSixTenthsModerate},
                      Target{Protan(8), Target::ExtentRight, LikelyExtent::Strong, 0.80},
                      Target{Deutan(8), Target::ExtentRight, LikelyExtent::Strong, 0.80},
                      Target{Protan(9), Target::ExtentRight, LikelyExtent::Strong, 0.80},
                      Target{Deutan(9), Target::ExtentRight, LikelyExtent::Strong, 0.80}),
    [](const auto& info) { return TargetName(info.param); });

class BandMiddle : public ::testing::TestWithParam<std::tuple<LikelyExtent, ObserverType>> {};

// Protans and deutans at the middle of each extent band (mild 0.3, moderate 0.55, strong 0.85)
// are given that band in at least four runs of five.
TEST_P(BandMiddle, IsGivenItsBandInFourRunsOfFive) {
    const auto [band, type] = GetParam();
    const Simulated middle = MiddleOf(band, type);
    EXPECT_GE(OutcomesOf(middle).ShareOf(band), 0.80) << ObserverName(middle);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, BandMiddle,
    ::testing::Combine(::testing::ValuesIn(Bands),
                       ::testing::Values(ObserverType::Protan, ObserverType::Deutan)),
    [](const auto& info) {
        return TestNameOf(ObserverName(MiddleOf(std::get<0>(info.param), std::get<1>(info.param))));
    });

TEST(SimulatedRuns, NeverNameTheWrongTypeMoreOftenThanUnclear) {
    // Observers in the "none found" band have no type to get wrong: for them a named type is a
    // false alarm, as for normal vision.
    for (const Simulated& simulated : SimulatedObservers()) {
        const Observer& observer = simulated.observer;
        if (ExtentOfSeverity(observer.severityTenths) == LikelyExtent::NoneFound) continue;
        const Outcomes& outcomes = OutcomesOf(simulated);
        double wrong = 0;
        for (LikelyType type : {LikelyType::Protan, LikelyType::Deutan, LikelyType::YellowBlue}) {
            if (type != TypeOf(observer.type)) wrong += outcomes.ShareOf(type);
        }
        EXPECT_LE(wrong, outcomes.ShareOf(LikelyType::Unclear)) << ObserverName(simulated);
    }
}

double ShareOfRedGreenTypes(const Outcomes& outcomes) {
    return outcomes.ShareOf(LikelyType::Protan) + outcomes.ShareOf(LikelyType::Deutan);
}

TEST(AnswersThatFitNoColourVision, FromSomeoneAnsweringAtRandomAreToldSo) {
    EXPECT_GE(OutcomesOf(RandomAnswerer).ShareOf(LikelyType::Unreliable), 0.95);
}

TEST(AnswersThatFitNoColourVision, AreNotClaimedForANormalEyeWithAFewRandomAnswers) {
    EXPECT_GE(OutcomesOf(NormalAnsweringAtRandom(0.05)).ShareOf(LikelyType::None), 0.95);
}

// Normal vision, protans and deutans of every severity of the table, as an observer on `display`.
std::vector<Simulated> EveryEyeOn(const DisplayVisibility& display) {
    std::vector<Simulated> eyes{{{ObserverType::Normal, 0}, false, &display}};
    for (int tenths = 1; tenths <= SeverityTenths; ++tenths) {
        for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
            eyes.push_back({{type, tenths}, false, &display});
        }
    }
    return eyes;
}

bool TakesColourAway(const DisplayVisibility& display) {
    return display.display == "greyscale" || display.display.rfind("night", 0) == 0;
}

// One row per eye, one column per display: the share of runs `share` picks, in per cent.
template <typename Share>
std::string TableOfEyes(const std::vector<const DisplayVisibility*>& displays, Share share) {
    std::string table = "observer    ";
    for (const DisplayVisibility* display : displays) {
        table += "  " + std::string(24 - std::min<std::size_t>(24, display->display.size()), ' ') +
                 display->display;
    }
    table += '\n';
    const std::vector<Simulated> eyes = EveryEyeOn(*displays.front());
    for (std::size_t e = 0; e < eyes.size(); ++e) {
        char cell[48];
        std::snprintf(cell, sizeof cell, "%-12s", ObserverName({eyes[e].observer}).c_str());
        table += cell;
        for (const DisplayVisibility* display : displays) {
            std::snprintf(cell, sizeof cell, "  %23s",
                          share(OutcomesOf(EveryEyeOn(*display)[e]), eyes[e]).c_str());
            table += cell;
        }
        table += '\n';
    }
    return table;
}

std::string PerCent(double share) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f%%", 100 * share);
    return text;
}

// The check takes nothing away from what the table's observers are told on an sRGB display,
// nor from anyone on the other colour displays, however poorly they show the plates: the
// assessment weighs readings by what an sRGB display shows, and still their readings fit.
// Prints the share of runs told unreliable per display (docs/plates.md).
TEST(AnswersThatFitNoColourVision, SpareTheFindingsOfEveryObserverOnEveryColourDisplay) {
    for (const Simulated& simulated : SimulatedObservers()) {
        EXPECT_LE(OutcomesOf(simulated).ShareOf(LikelyType::Unreliable), 0.01)
            << ObserverName(simulated);
    }
    std::vector<const DisplayVisibility*> colourDisplays;
    for (const DisplayVisibility& display : DisplayVisibilityTables()) {
        if (TakesColourAway(display)) continue;
        colourDisplays.push_back(&display);
        for (const Simulated& simulated : EveryEyeOn(display)) {
            EXPECT_LE(OutcomesOf(simulated).ShareOf(LikelyType::Unreliable), 0.01)
                << ObserverName(simulated);
        }
    }
    ASSERT_FALSE(colourDisplays.empty());
    std::cout << TableOfEyes(colourDisplays, [](const Outcomes& outcomes, const Simulated&) {
        return PerCent(outcomes.ShareOf(LikelyType::Unreliable));
    });
}

// On a greyscale screen every eye sees as little: none of them is given a type in more than one
// run of twenty.
TEST(ScreensThatTakeColourAway, RarelyGiveAnyEyeOnAGreyscaleScreenAType) {
    for (const Simulated& eye : EveryEyeOn(DisplayNamed("greyscale"))) {
        const Outcomes& outcomes = OutcomesOf(eye);
        EXPECT_LE(ShareOfRedGreenTypes(outcomes) + outcomes.ShareOf(LikelyType::YellowBlue), 0.05)
            << ObserverName(eye);
    }
}

// What a screen that takes colour away makes of an eye: the share of runs given the eye's own
// finding (its type, or "none" for normal vision and severity 0.1), a type that is not his, and
// told unreliable, in per cent; "none" for a deficient eye and "unclear" make up the rest.
std::string OwnOtherUnreliable(const Outcomes& outcomes, const Simulated& eye) {
    const LikelyType own = ExtentOfSeverity(eye.observer.severityTenths) == LikelyExtent::NoneFound
                               ? LikelyType::None
                               : TypeOf(eye.observer.type);
    double other = 0;
    for (LikelyType type : {LikelyType::Protan, LikelyType::Deutan, LikelyType::YellowBlue}) {
        if (type != own) other += outcomes.ShareOf(type);
    }
    char cell[48];
    std::snprintf(cell, sizeof cell, "%.0f / %.0f / %.0f", 100 * outcomes.ShareOf(own), 100 * other,
                  100 * outcomes.ShareOf(LikelyType::Unreliable));
    return cell;
}

// A warm filter may make a normal eye look yellow-blue deficient (the finding then says that a
// filter gives the same answers), never red-green. Prints what the filters make of every eye
// (docs/plates.md).
TEST(ScreensThatTakeColourAway, NeverGiveANormalEyeBehindANightFilterARedGreenType) {
    const std::vector<const DisplayVisibility*> filters = NightFilters();
    ASSERT_FALSE(filters.empty());
    for (const DisplayVisibility* filter : filters) {
        EXPECT_LE(ShareOfRedGreenTypes(OutcomesOf(NormalOn(*filter))), 0.02) << filter->display;
    }
    for (std::size_t first = 0; first < filters.size(); first += 3) {
        const auto from = filters.begin() + static_cast<std::ptrdiff_t>(first);
        std::cout << TableOfEyes({from, from + std::min<std::ptrdiff_t>(3, filters.end() - from)},
                                 OwnOtherUnreliable)
                  << '\n';
    }
}

// Every run of every observer of the confusion table (assessment_tables prints it for
// docs/plates.md) is given exactly one type and one extent.
TEST(SimulatedRuns, ShareOutEachRunOnceByTypeAndOnceByExtent) {
    for (const Simulated& observer : ConfusionTableObservers()) {
        const Outcomes& outcomes = OutcomesOf(observer);
        double typed = 0;
        for (LikelyType type : EveryLikelyType()) typed += outcomes.ShareOf(type);
        double extended = 0;
        for (LikelyExtent extent : EveryLikelyExtent()) extended += outcomes.ShareOf(extent);
        EXPECT_NEAR(typed, 1.0, 1e-9) << ObserverName(observer);
        EXPECT_NEAR(extended, 1.0, 1e-9) << ObserverName(observer);
    }
}

}  // namespace

}  // namespace core
