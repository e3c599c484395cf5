// The follow-up's proof by simulation: simulated users on every display model, through every
// vision model, after the plates; the aims docs/follow-up.md states, and its table.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>

#include "core/FollowUpColour.h"
#include "tests/core/AssessmentWords.h"
#include "tests/tools/DocsTable.h"
#include "tests/tools/FollowUpSimulation.h"

namespace plategen {

namespace {

using core::LikelyExtent;
using core::LikelyType;
using core::ObserverType;

// The light a display gives for the mean of a few pixels, as the simulated viewer works it out
// (per-channel tables, mixing applied to the mean), is what the display model gives.
TEST(FollowUpSimulation, ScreenLightIsTheDisplayModelsLight) {
    // The filtering displays are appended to a local list because the other list does not hold
    // them, so this test covers both kinds.
    std::vector<DisplayModel> displays = AllDisplayModels();
    displays.insert(displays.end(), ColourFilteringDisplayModels().begin(),
                    ColourFilteringDisplayModels().end());
    for (DisplayModel display : displays) {
        const core::ScreenLight screen = ScreenLightOf(display);
        // Black and white check the ends of the tables. The two uneven pixels give each channel a
        // different value, so a mix-up of channels or of the mixing matrix's rows and columns
        // would show.
        for (const std::array<int, 3>& pixel :
             {std::array<int, 3>{0, 0, 0}, {255, 255, 255}, {128, 64, 200}, {17, 250, 3}}) {
            // DisplayedLinear takes channels from 0 to 1, while the ScreenLight tables are indexed
            // by the whole value from 0 to 255, hence the division here and the plain index below.
            const Vec3 expected =
                DisplayedLinear(display, {pixel[0] / 255.0, pixel[1] / 255.0, pixel[2] / 255.0});
            core::Rgb channels{};
            for (std::size_t c = 0; c < 3; ++c) {
                channels[c] = screen.channel[c][static_cast<std::size_t>(pixel[c])];
            }
            // Tables first, mixing second. Only the mixing is linear, so only it may be applied to
            // a mean of pixels; the table lookup has to be done pixel by pixel before averaging.
            const core::Rgb light = core::Times(screen.mixing, channels);
            for (std::size_t c = 0; c < 3; ++c) {
                EXPECT_NEAR(light[c], expected[c], 1e-9) << DisplayName(display);
            }
        }
    }
}

constexpr std::array<ObserverFamily, 2> Families{ObserverFamily::Modelled,
                                                 ObserverFamily::Calibrated};

std::string FamilyOf(const FollowUpSubject& s) {
    return s.family == ObserverFamily::Calibrated ? "calibrated " : "modelled ";
}

FollowUpSubject On(ObserverFamily family, DisplayModel display, ObserverType type, int tenths) {
    FollowUpSubject s{{type, tenths}, FollowUpEye::Machado, display};
    s.family = family;
    return s;
}

// Meant for protans and deutans only: any other type would be given the deutan share, which is why
// the tritanope below is checked through ShareOf directly.
double Right(const FollowUpSubject& s) {
    const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
    return s.observer.type == ObserverType::Protan ? o.ShareOf(LikelyType::Protan)
                                                   : o.ShareOf(LikelyType::Deutan);
}

// The share taken for the opposite red-green type. It is not one minus Right, since runs ending as
// YellowBlue or Unreliable, for instance, count in neither.
double Wrong(const FollowUpSubject& s) {
    const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
    return s.observer.type == ObserverType::Protan ? o.ShareOf(LikelyType::Deutan)
                                                   : o.ShareOf(LikelyType::Protan);
}

double RedGreenNamed(const FollowUpSubject& s) {
    const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
    return o.ShareOf(LikelyType::Protan) + o.ShareOf(LikelyType::Deutan);
}

TEST(FollowUpSimulation, NormalVisionAtEverySensitivityIsFoundNormal) {
    for (ObserverFamily family : Families) {
        for (double sensitivity : {0.0, 1.0, 3.0}) {
            FollowUpSubject s{
                {ObserverType::Normal, 0}, FollowUpEye::Machado, DisplayModel::Srgb, sensitivity};
            s.family = family;
            EXPECT_GE(FollowUpOutcomesOf(s).ShareOf(LikelyExtent::NoneFound), 0.97)
                << FamilyOf(s) << SubjectName(s);
        }
    }
}

// A normal eye that cannot judge the brightness trials, or sees red brighter than its
// luminance (the Helmholtz-Kohlrausch effect), is given no type.
TEST(FollowUpSimulation, BrightnessAloneNamesNoType) {
    for (ObserverFamily family : Families) {
        for (BrightnessJudgement judgement :
             {BrightnessJudgement::Guessed, BrightnessJudgement::RedBrighter}) {
            FollowUpSubject s = On(family, DisplayModel::Srgb, ObserverType::Normal, 0);
            s.brightness = judgement;
            EXPECT_LE(1 - FollowUpOutcomesOf(s).ShareOf(LikelyExtent::NoneFound), 0.03)
                << FamilyOf(s) << SubjectName(s);
        }
    }
}

// Where a row falls short of an aim, docs/follow-up.md ("Where the aims are not met") tells what
// stands in the way; those rows are held to what they reach instead (keyed by family and row),
// so that they cannot get worse unnoticed. No row is typed wrong in more than 3 % of its runs:
// the type is left unclear instead. The share typed right (the aims: 80 % at 0.3, 95 % from
// 0.4), which that costs where the type rests on the brightness balance alone:
const std::map<std::string, double> RightTypeReached{
    {"modelled protan 0.3", 0.48},    {"modelled protan 0.4", 0.76},
    {"modelled protan 0.5", 0.905},   {"modelled deutan 0.3", 0.515},
    {"modelled deutan 0.4", 0.73},    {"modelled deutan 0.5", 0.875},
    {"modelled deutan 0.6", 0.945},   {"calibrated protan 0.3", 0.475},
    {"calibrated protan 0.4", 0.64},  {"calibrated protan 0.5", 0.8},
    {"calibrated protan 0.6", 0.91},  {"calibrated deutan 0.3", 0.41},
    {"calibrated deutan 0.4", 0.565}, {"calibrated deutan 0.5", 0.73},
    {"calibrated deutan 0.6", 0.835}, {"calibrated deutan 0.7", 0.93},
};

template <typename Value>
Value Reached(const std::map<std::string, Value>& reached, const FollowUpSubject& s, Value aim) {
    const auto found = reached.find(FamilyOf(s) + SubjectName(s));
    return found == reached.end() ? aim : found->second;
}

TEST(FollowUpSimulation, TypesProtansAndDeutans) {
    for (ObserverFamily family : Families) {
        for (DisplayModel display : AllDisplayModels()) {
            for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
                for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
                    const FollowUpSubject s = On(family, display, type, tenths);
                    const auto rows = FollowUpTableSubjects(family);
                    const bool inTable = std::any_of(rows.begin(), rows.end(), [&](const auto& r) {
                        return SubjectName(r) == SubjectName(s);
                    });
                    if (!inTable) continue;
                    // Unclear is the answer when the type is not clear; a wrong type is not.
                    EXPECT_LE(Wrong(s), 0.03) << FamilyOf(s) << SubjectName(s);
                    if (display != DisplayModel::Srgb || tenths < 3) continue;
                    EXPECT_GE(Right(s), Reached(RightTypeReached, s, tenths == 3 ? 0.80 : 0.95))
                        << FamilyOf(s) << SubjectName(s);
                }
            }
        }
        FollowUpSubject protanope{{ObserverType::Protan, 10}, FollowUpEye::ProtanVienot};
        FollowUpSubject deuteranope{{ObserverType::Deutan, 10}, FollowUpEye::DeutanVienot};
        FollowUpSubject tritanope{{ObserverType::Tritan, 10}, FollowUpEye::TritanBrettel};
        protanope.family = deuteranope.family = tritanope.family = family;
        EXPECT_GE(Right(protanope), 0.95) << FamilyOf(protanope);
        EXPECT_GE(Right(deuteranope), 0.95) << FamilyOf(deuteranope);
        EXPECT_GE(FollowUpOutcomesOf(tritanope).ShareOf(LikelyType::YellowBlue), 0.95)
            << FamilyOf(tritanope);
    }
}

// The extent band is right often, and never two bands off.
TEST(FollowUpSimulation, GradesProtansAndDeutans) {
    const std::map<int, std::pair<LikelyExtent, double>> aims{{3, {LikelyExtent::Mild, 0.9}},
                                                              {5, {LikelyExtent::Moderate, 0.8}},
                                                              {6, {LikelyExtent::Moderate, 0.8}},
                                                              {8, {LikelyExtent::Strong, 0.9}}};
    for (ObserverFamily family : Families) {
        for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan}) {
            for (const auto& [tenths, aim] : aims) {
                const FollowUpSubject s = On(family, DisplayModel::Srgb, type, tenths);
                EXPECT_GE(FollowUpOutcomesOf(s).ShareOf(aim.first), aim.second)
                    << FamilyOf(s) << SubjectName(s);
            }
            for (int tenths = 2; tenths <= core::SeverityTenths; ++tenths) {
                const FollowUpSubject s = On(family, DisplayModel::Srgb, type, tenths);
                const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
                if (tenths <= 4) {
                    EXPECT_EQ(o.ShareOf(LikelyExtent::Strong), 0.0)
                        << FamilyOf(s) << SubjectName(s);
                }
                if (tenths >= 7) {
                    EXPECT_EQ(o.ShareOf(LikelyExtent::Mild), 0.0) << FamilyOf(s) << SubjectName(s);
                }
            }
        }
    }
}

TEST(FollowUpSimulation, AnswersThatFitNoColourVisionAreTold) {
    for (ObserverFamily family : Families) {
        FollowUpSubject random = On(family, DisplayModel::Srgb, ObserverType::Normal, 0);
        random.answersAtRandom = true;
        EXPECT_GE(FollowUpOutcomesOf(random).ShareOf(LikelyType::Unreliable), 0.95)
            << FamilyOf(random);
        const FollowUpSubject grey = On(family, DisplayModel::Greyscale, ObserverType::Normal, 0);
        EXPECT_LE(RedGreenNamed(grey) + FollowUpOutcomesOf(grey).ShareOf(LikelyType::YellowBlue),
                  0.05)
            << FamilyOf(grey);
    }
}

// Night filters shift the brightness balance as far as a deuteranope's: no red-green type.
TEST(FollowUpSimulation, NightFiltersNameNoRedGreenType) {
    for (ObserverFamily family : Families) {
        std::vector<FollowUpSubject> filtered;
        for (DisplayModel display : ColourFilteringDisplayModels()) {
            if (display != DisplayModel::Greyscale) {
                filtered.push_back(On(family, display, ObserverType::Normal, 0));
            }
        }
        for (PhoneFilter filter : {PhoneFilter::NightLight2596K, PhoneFilter::NightLight2850K}) {
            FollowUpSubject s = On(family, DisplayModel::Srgb, ObserverType::Normal, 0);
            s.filter = filter;
            filtered.push_back(s);
        }
        for (const FollowUpSubject& s : filtered) {
            EXPECT_LE(RedGreenNamed(s), 0.02) << FamilyOf(s) << SubjectName(s);
        }
    }
}

// Points by which a modelled row's shares on another display may differ from sRGB's (the aim: 5;
// keyed by row):
const std::map<std::string, double> DisplayPointsReached{
    {"protan 0.6, gamma 1.8", 5.5},
    {"protan 0.3, gamma 2.6", 7.5},
    {"protan 0.3, 60 % gamut", 23.5},
    {"protan 0.6, 60 % gamut", 17},
    {"deutan 0.3, 60 % gamut", 16},
    {"deutan 0.6, 60 % gamut", 35.5},
    {"protan 0.3, 60 % gamut, gamma 2.6", 24.5},
    {"protan 0.6, 60 % gamut, gamma 2.6", 10.5},
    {"deutan 0.3, 60 % gamut, gamma 2.6", 13.5},
    {"deutan 0.6, 60 % gamut, gamma 2.6", 32},
};
// Median trials (the aim: 60). A finding left unclear is never settled (the trials left might
// yet name the type), so it runs to the last trial; where many mild findings are unclear, the
// median rises with them. Nor is one whose extent band is not yet clear: at the edge of the
// moderate and strong bands (the modelled deutan 0.7, and 0.6 on the 60 % gamut panels) the
// extent's margin takes a step longer:
const std::map<std::string, int> MedianTrialsReached{
    {"modelled protan 0.3", 70},
    {"modelled protan 0.4", 70},
    {"modelled deutan 0.3", 70},
    {"modelled deutan 0.4", 70},
    {"modelled deutan 0.7", 65},
    {"modelled protan 0.3, gamma 1.8", 70},
    {"modelled deutan 0.3, gamma 1.8", 70},
    {"modelled protan 0.3, gamma 2.6", 70},
    {"modelled deutan 0.3, gamma 2.6", 70},
    {"modelled protan 0.3, 6-bit panel", 75},
    {"modelled deutan 0.3, 6-bit panel", 70},
    {"modelled protan 0.3, 60 % gamut", 80},
    {"modelled protan 0.6, 60 % gamut", 70},
    {"modelled deutan 0.3, 60 % gamut", 75},
    {"modelled deutan 0.6, 60 % gamut", 70},
    {"modelled protan 0.3, 60 % gamut, gamma 2.6", 75},
    {"modelled protan 0.6, 60 % gamut, gamma 2.6", 65},
    {"modelled deutan 0.3, 60 % gamut, gamma 2.6", 75},
    {"modelled deutan 0.6, 60 % gamut, gamma 2.6", 70},
    {"calibrated protan 0.3", 70},
    {"calibrated protan 0.4", 70},
    {"calibrated deutan 0.3", 75},
    {"calibrated deutan 0.4", 75},
    {"calibrated protan 0.3, gamma 1.8", 70},
    {"calibrated deutan 0.3, gamma 1.8", 70},
    {"calibrated protan 0.3, gamma 2.6", 70},
    {"calibrated deutan 0.3, gamma 2.6", 75},
    {"calibrated protan 0.3, 6-bit panel", 70},
    {"calibrated deutan 0.3, 6-bit panel", 75},
    {"calibrated protan 0.3, 60 % gamut", 75},
    {"calibrated protan 0.6, 60 % gamut", 70},
    {"calibrated deutan 0.3, 60 % gamut", 75},
    {"calibrated deutan 0.6, 60 % gamut", 70},
    {"calibrated protan 0.3, 60 % gamut, gamma 2.6", 75},
    {"calibrated protan 0.6, 60 % gamut, gamma 2.6", 70},
    {"calibrated deutan 0.3, 60 % gamut, gamma 2.6", 75},
    {"calibrated deutan 0.6, 60 % gamut, gamma 2.6", 70},
};

template <typename Value>
Value AimFor(const std::map<std::string, Value>& reached, const FollowUpSubject& s, Value aim) {
    const auto found = reached.find(SubjectName(s));
    return found == reached.end() ? aim : found->second;
}

TEST(FollowUpSimulation, TakesAFewMinutes) {
    for (ObserverFamily family : Families) {
        for (const FollowUpSubject& s : FollowUpTableSubjects(family)) {
            const FollowUpOutcomes& o = FollowUpOutcomesOf(s);
            EXPECT_LE(o.MedianTrials(), Reached(MedianTrialsReached, s, 60))
                << FamilyOf(s) << SubjectName(s);
            EXPECT_LE(o.MostTrials(), core::MostFollowUpTrials) << FamilyOf(s) << SubjectName(s);
        }
    }
}

// What sRGB gives, every other colour display gives within five points (for the modelled family,
// whose 1000 runs a row tell points apart).
TEST(FollowUpSimulation, EveryDisplayGivesWhatSrgbGives) {
    for (DisplayModel display : AllDisplayModels()) {
        for (const FollowUpSubject& s : FollowUpTableSubjects(ObserverFamily::Modelled)) {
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

// docs/follow-up.md shows each family's table between two marker lines.
TEST(FollowUpSimulation, DocsShowTheSimulatedTables) {
    for (const auto& [family, marker] :
         {std::pair{ObserverFamily::Modelled, std::string("<!-- follow-up table -->")},
          std::pair{ObserverFamily::Calibrated,
                    std::string("<!-- follow-up table, calibrated observers -->")}}) {
        const std::string table = FollowUpTable(family);
        std::cout << marker << "\n```\n" << table << "```\n";
        EXPECT_EQ(DocsTableAfter(FOLLOW_UP_DOCS, marker), table)
            << "renew the table after " << marker << " in docs/follow-up.md with the one printed";
    }
}

}  // namespace

}  // namespace plategen
