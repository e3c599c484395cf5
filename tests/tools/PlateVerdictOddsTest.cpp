// Judges the committed plates as a whole test, by the reading model: how likely each verdict is
// for normal vision and for protans and deutans of every severity, on an sRGB display and on
// displays that show the plates less faithfully; and whether the core's table of what each
// plate shows to each observer is what the committed plates show. Prints the odds table.

#include <gtest/gtest.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "core/PlateSizes.h"
#include "tests/tools/CommittedPlates.h"
#include "tools/plategen/AnomalousVision.h"
#include "tools/plategen/JpegCodec.h"
#include "tools/plategen/PlateContrast.h"
#include "tools/plategen/VerdictOdds.h"
#include "tools/plategen/VisibilityTable.h"

namespace plategen {

namespace {

// Normal vision is called colour-weak at most this often, on every display.
constexpr double NormalCalledColourWeakAtMost = 0.02;
// Protans and deutans of severity 0.3 are called colour-weak at least this often on sRGB, and
// from severity 0.4 on at least DeficientCalledColourWeakAtLeast.
constexpr double MildCalledColourWeakAtLeast = 0.80;
constexpr double DeficientCalledColourWeakAtLeast = 0.99;

std::vector<core::Observer> RedGreenObservers() {
    std::vector<core::Observer> observers{{core::ObserverType::Normal, 0}};
    for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
        observers.push_back({core::ObserverType::Protan, tenths});
        observers.push_back({core::ObserverType::Deutan, tenths});
    }
    return observers;
}

std::string ObserverName(const core::Observer& observer) {
    if (observer.type == core::ObserverType::Normal) return "normal";
    char name[32];
    std::snprintf(name, sizeof name, "%s %.1f",
                  observer.type == core::ObserverType::Protan ? "protan" : "deutan",
                  observer.severityTenths / 10.0);
    return name;
}

class OnDisplay : public ::testing::TestWithParam<DisplayModel> {};

TEST_P(OnDisplay, NormalVisionIsRarelyCalledColourWeak) {
    const VerdictOdds odds =
        VerdictOddsFor(AllPartsOn(GetParam()), {core::ObserverType::Normal, 0});
    EXPECT_LE(odds.colourWeak, NormalCalledColourWeakAtMost) << DisplayName(GetParam());
}

INSTANTIATE_TEST_SUITE_P(AllDisplays, OnDisplay, ::testing::ValuesIn(AllDisplayModels()),
                         [](const auto& info) {
                             std::string name;
                             for (char c : DisplayName(info.param)) {
                                 if (std::isalnum(static_cast<unsigned char>(c))) name += c;
                             }
                             return name;
                         });

TEST(VerdictOdds, CallProtansAndDeutansColourWeakFromSeverityThreeTenthsOnSrgb) {
    const std::vector<core::PlateFigureParts> plates = AllPartsOn(DisplayModel::Srgb);
    for (const core::Observer& observer : RedGreenObservers()) {
        if (observer.severityTenths < 3) continue;
        const double atLeast = observer.severityTenths == 3 ? MildCalledColourWeakAtLeast
                                                            : DeficientCalledColourWeakAtLeast;
        EXPECT_GE(VerdictOddsFor(plates, observer).colourWeak, atLeast) << ObserverName(observer);
    }
}

// The tables docs/plates.md shows: per observer and display, the chance of being called
// colour-weak, in per cent; the colour displays first, then the screens that take colour away.
void PrintColourWeakOdds(const std::vector<DisplayModel>& displays) {
    std::string table = "observer    ";
    for (DisplayModel display : displays) {
        char column[32];
        std::snprintf(column, sizeof column, "  %22s", DisplayName(display).c_str());
        table += column;
    }
    table += '\n';
    for (const core::Observer& observer : RedGreenObservers()) {
        char row[16];
        std::snprintf(row, sizeof row, "%-12s", ObserverName(observer).c_str());
        table += row;
        for (DisplayModel display : displays) {
            const VerdictOdds odds = VerdictOddsFor(AllPartsOn(display), observer);
            EXPECT_NEAR(odds.flawless + odds.normal + odds.colourWeak, 1.0, 1e-9);
            char column[32];
            std::snprintf(column, sizeof column, "  %21.1f%%", 100.0 * odds.colourWeak);
            table += column;
        }
        table += '\n';
    }
    std::cout << table << '\n';
}

TEST(VerdictOdds, PrintsTheColourWeakVerdictsOddsPerDisplay) {
    PrintColourWeakOdds(AllDisplayModels());
    PrintColourWeakOdds(ColourFilteringDisplayModels());
}

TEST(VisibilityTable, IsWhatTheCommittedPlatesShow) {
    const std::vector<std::uint8_t> committed = ReadFileBytes(VISIBILITY_TABLE_FILE);
    EXPECT_EQ(std::string(committed.begin(), committed.end()),
              FormatVisibilityTable(AllPartsOn(DisplayModel::Srgb)))
        << "renew it with plategen --table resources/plates core/PlateVisibilityTable.cpp";
}

TEST(VisibilityTable, OnEveryOtherDisplayIsWhatTheCommittedPlatesShowThere) {
    std::vector<DisplayedPlates> displays;
    for (DisplayModel display : EveryDisplayModelButSrgb()) {
        displays.push_back({DisplayName(display), AllPartsOn(display)});
    }
    const std::vector<std::uint8_t> committed = ReadFileBytes(DISPLAY_VISIBILITY_TABLES_FILE);
    EXPECT_EQ(std::string(committed.begin(), committed.end()),
              FormatDisplayVisibilityTables(displays))
        << "renew it with plategen --display-tables resources/plates "
           "tests/core/DisplayVisibilityTables.cpp";
}

// Observers between two of the table's severities (the middle of an extent band) are simulated
// with the mean of the two rows around them. Measured through the interpolated matrix, every
// part of every plate shows them that mean within a quarter of a ΔE*ab.
TEST(VisibilityTable, HalfwayBetweenTwoSeveritiesIsTheMeanOfTheirRows) {
    for (int n = 1; n <= core::PlateCount; ++n) {
        const MeasuredPlate& plate = Measured(n);
        const std::vector<DotColours> colours =
            FigurePartColours(n, plate.decoded.image, plate.dots);
        const core::PlateFigureParts& rows = PartsOn(n, DisplayModel::Srgb);
        ASSERT_EQ(colours.size(), rows.size()) << "plate " << n;
        for (std::size_t j = 0; j < rows.size(); ++j) {
            const core::PartContrasts& row = rows[j].contrast;
            for (RedGreenType type : {RedGreenType::Protan, RedGreenType::Deutan}) {
                const core::ContrastBySeverity& ladder =
                    type == RedGreenType::Protan ? row.protan : row.deutan;
                for (int below = 0; below < core::SeverityTenths; ++below) {
                    const double from = below == 0 ? row.normal : ladder[below - 1];
                    const double mean = (from + ladder[below]) / 2;
                    const Mat3 halfway = InterpolatedAnomalousMatrix(type, (below + 0.5) / 10);
                    EXPECT_NEAR(ContrastThrough(halfway, colours[j]), mean, 0.25)
                        << "plate " << n << ", part " << j << ", severity " << below << ".5 tenths";
                }
            }
        }
    }
}

}  // namespace

}  // namespace plategen
