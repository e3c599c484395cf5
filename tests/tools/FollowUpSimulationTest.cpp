// The follow-up's proof by simulation: simulated users on every display model, through every
// vision model, after the plates; the aims docs/follow-up.md states, and its table.

#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "core/FollowUpColour.h"
#include "tests/core/AssessmentWords.h"
#include "tests/tools/FollowUpSimulation.h"

namespace plategen {

namespace {

using core::LikelyExtent;
using core::LikelyType;
using core::ObserverType;

// The light a display gives for the mean of a few pixels, as the simulated viewer works it out
// (per-channel tables, mixing applied to the mean), is what the display model gives.
TEST(FollowUpSimulation, ScreenLightIsTheDisplayModelsLight) {
    std::vector<DisplayModel> displays = AllDisplayModels();
    displays.insert(displays.end(), ColourFilteringDisplayModels().begin(),
                    ColourFilteringDisplayModels().end());
    for (DisplayModel display : displays) {
        const core::ScreenLight screen = ScreenLightOf(display);
        for (const std::array<int, 3>& pixel :
             {std::array<int, 3>{0, 0, 0}, {255, 255, 255}, {128, 64, 200}, {17, 250, 3}}) {
            const Vec3 expected =
                DisplayedLinear(display, {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0});
            core::Rgb channels{};
            for (std::size_t c = 0; c < 3; ++c) {
                channels[c] = screen.channel[c][static_cast<std::size_t>(pixel[c])];
            }
            const core::Rgb light = core::Times(screen.mixing, channels);
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_NEAR(light[c], expected[c], 1e-9) << DisplayName(display);
            }
        }
    }
}

FollowUpSubject On(DisplayModel display, ObserverType type, int tenths) {
    return {{type, tenths}, FollowUpEye::Machado, display};
}

double Right(const FollowUpSubject& s) {
    const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
    return s.observer.type == ObserverType::Protan ? o.ShareOf(LikelyType::Protan)
                                                   : o.ShareOf(LikelyType::Deutan);
}

double Wrong(const FollowUpSubject& s) {
    const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
    return s.observer.type == ObserverType::Protan ? o.ShareOf(LikelyType::Deutan)
                                                   : o.ShareOf(LikelyType::Protan);
}

TEST(FollowUpSimulation, NormalVisionAtEverySensitivityIsFoundNormal) {
    for (double sensitivity : {0.0, 1.0, 3.0}) {
        const FollowUpSubject s{
            {ObserverType::Normal, 0}, FollowUpEye::Machado, DisplayModel::Srgb, sensitivity};
        EXPECT_GE(FollowUpOutcomesOf(s).ShareOf(LikelyExtent::NoneFound), 0.97) << SubjectName(s);
    }
}

TEST(FollowUpSimulation, TypesProtansAndDeutans) {
    for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
        for (int tenths = 2; tenths <= core::SeverityTenths; ++tenths) {
            const FollowUpSubject s = On(DisplayModel::Srgb, type, tenths);
            if (tenths == 2) {
                EXPECT_LE(Wrong(s), 0.03) << SubjectName(s);
            } else {
                EXPECT_GE(Right(s), tenths == 3 ? 0.85 : 0.95) << SubjectName(s);
            }
        }
    }
    const FollowUpSubject protanope{{ObserverType::Protan, 10}, FollowUpEye::ProtanVienot};
    const FollowUpSubject deuteranope{{ObserverType::Deutan, 10}, FollowUpEye::DeutanVienot};
    EXPECT_GE(Right(protanope), 0.95);
    EXPECT_GE(Right(deuteranope), 0.95);
    const FollowUpSubject tritanope{{ObserverType::Tritan, 10}, FollowUpEye::TritanBrettel};
    EXPECT_GE(FollowUpOutcomesOf(tritanope).ShareOf(LikelyType::YellowBlue), 0.95);
}

// The extent band is right often, and never two bands off.
TEST(FollowUpSimulation, GradesProtansAndDeutans) {
    const std::map<int, std::pair<LikelyExtent, double>> aims{{3, {LikelyExtent::Mild, 0.9}},
                                                              {5, {LikelyExtent::Moderate, 0.8}},
                                                              {6, {LikelyExtent::Moderate, 0.8}},
                                                              {8, {LikelyExtent::Strong, 0.9}}};
    for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
        for (const auto& [tenths, aim] : aims) {
            const FollowUpSubject s = On(DisplayModel::Srgb, type, tenths);
            EXPECT_GE(FollowUpOutcomesOf(s).ShareOf(aim.first), aim.second) << SubjectName(s);
        }
        for (int tenths = 2; tenths <= core::SeverityTenths; ++tenths) {
            const FollowUpOutcomes& o = FollowUpOutcomesOf(On(DisplayModel::Srgb, type, tenths));
            if (tenths <= 4) {
                EXPECT_EQ(o.ShareOf(LikelyExtent::Strong), 0.0) << tenths;
            }
            if (tenths >= 7) {
                EXPECT_EQ(o.ShareOf(LikelyExtent::Mild), 0.0) << tenths;
            }
        }
    }
}

TEST(FollowUpSimulation, AnswersThatFitNoColourVisionAreTold) {
    FollowUpSubject random{{ObserverType::Normal, 0}};
    random.answersAtRandom = true;
    EXPECT_GE(FollowUpOutcomesOf(random).ShareOf(LikelyType::Unreliable), 0.95);
    const FollowUpOutcomes& grey =
        FollowUpOutcomesOf(On(DisplayModel::Greyscale, ObserverType::Normal, 0));
    EXPECT_LE(grey.ShareOf(LikelyType::Protan) + grey.ShareOf(LikelyType::Deutan) +
                  grey.ShareOf(LikelyType::YellowBlue),
              0.05);
    for (DisplayModel display : ColourFilteringDisplayModels()) {
        const FollowUpOutcomes& o = FollowUpOutcomesOf(On(display, ObserverType::Normal, 0));
        EXPECT_LE(o.ShareOf(LikelyType::Protan) + o.ShareOf(LikelyType::Deutan), 0.02)
            << DisplayName(display);
    }
}

// Where an aim is not met, docs/follow-up.md ("Where the aims are not met") tells what stands in
// the way; those rows are held to what they reach instead, so that they cannot get worse
// unnoticed. Points by which a display's shares may differ from sRGB's (the aim: 5):
const std::map<std::string, double> DisplayPointsReached{
    {"protan 0.6, gamma 1.8", 6.5},
    {"protan 0.3, gamma 2.6", 6.5},
    {"protan 0.3, 60 % gamut", 12},
    {"protan 0.6, 60 % gamut", 14},
    {"deutan 0.3, 60 % gamut", 10},
    {"deutan 0.6, 60 % gamut", 34},
    {"protan 0.3, 60 % gamut, gamma 2.6", 19},
    {"protan 0.6, 60 % gamut, gamma 2.6", 6.5},
    {"deutan 0.3, 60 % gamut, gamma 2.6", 6.5},
    {"deutan 0.6, 60 % gamut, gamma 2.6", 32.5},
};
// Median trials (the aim: 60):
const std::map<std::string, int> MedianTrialsReached{
    {"deutan 0.6, 60 % gamut", 65},
    {"deutan 0.6, 60 % gamut, gamma 2.6", 65},
};

template <typename Value>
Value AimFor(const std::map<std::string, Value>& reached, const FollowUpSubject& s, Value aim) {
    const auto found = reached.find(SubjectName(s));
    return found == reached.end() ? aim : found->second;
}

TEST(FollowUpSimulation, TakesAFewMinutes) {
    for (const FollowUpSubject& s : FollowUpTableSubjects()) {
        const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
        EXPECT_LE(o.MedianTrials(), AimFor(MedianTrialsReached, s, 60)) << SubjectName(s);
        EXPECT_LE(o.MostTrials(), core::MostFollowUpTrials) << SubjectName(s);
    }
}

// What sRGB gives, every other colour display gives within five points.
TEST(FollowUpSimulation, EveryDisplayGivesWhatSrgbGives) {
    for (DisplayModel display : AllDisplayModels()) {
        for (const FollowUpSubject& s : FollowUpTableSubjects()) {
            if (s.display != display || display == DisplayModel::Srgb) continue;
            FollowUpSubject onSrgb = s;
            onSrgb.display = DisplayModel::Srgb;
            const FollowUpOutcomes& there = FollowUpOutcomesOf(s);
            const FollowUpOutcomes& here = FollowUpOutcomesOf(onSrgb);
            const double points = AimFor(DisplayPointsReached, s, 5.0) / 100;
            for (LikelyType type : core::EveryLikelyType()) {
                EXPECT_NEAR(there.ShareOf(type), here.ShareOf(type), points)
                    << SubjectName(s) << ": " << core::TypeName(type);
            }
            for (LikelyExtent extent : core::EveryLikelyExtent()) {
                EXPECT_NEAR(there.ShareOf(extent), here.ShareOf(extent), points)
                    << SubjectName(s) << ": " << core::ExtentName(extent);
            }
        }
    }
}

// docs/follow-up.md shows the table between two marker lines.
TEST(FollowUpSimulation, DocsShowTheSimulatedTable) {
    const std::string table = FollowUpTable();
    std::cout << table;
    std::ifstream file(FOLLOW_UP_DOCS);
    std::stringstream text;
    text << file.rdbuf();
    const std::string docs = text.str();
    const std::string begin = "<!-- follow-up table -->\n```\n", end = "```\n<!-- end -->";
    const auto from = docs.find(begin), to = docs.find(end);
    ASSERT_NE(from, std::string::npos);
    ASSERT_NE(to, std::string::npos);
    EXPECT_EQ(docs.substr(from + begin.size(), to - from - begin.size()), table)
        << "renew the table in docs/follow-up.md with the one printed above";
}

}  // namespace

}  // namespace plategen
