// Judges every committed plate by what a JPEG decoder makes of its file: format, size, dot
// layout, where the figure lies in the plate box, how well figure and ground dots can be told
// apart, and how far apart observers of every kind see figure and ground; on classification
// plates, each part of the figure. Then judges the set: how many plates of each kind there are,
// how the red-green plates grade colour weakness, and how the hardest plates are spread over
// the test. Prints two table rows per plate (per part on classification plates).

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <map>
#include <string>

#include "core/Assessment.h"
#include "core/BuiltInBank.h"
#include "core/PlateSizes.h"
#include "tests/tools/CommittedPlates.h"
#include "tools/plategen/PlateDesign.h"
#include "tools/plategen/PlateTable.h"
#include "tools/plategen/Separability.h"
#include "tools/plategen/ShownPart.h"

namespace plategen {

namespace {

using tools::Dot;
using tools::DotField;

constexpr double NormalAccuracyAtLeast = 0.98;
constexpr double HiddenAccuracyAtMost = 0.65;

const PlateContrasts& ContrastOf(int plateNumber) {
    return Measured(plateNumber).separation.contrast;
}

// Measured, not taken from the design: the figure is readable for a normal eye and vanishes
// for protanopes and deuteranopes, by both simulations.
bool ActsAsRedGreen(const PlateContrasts& c) {
    return c.normal >= NormalContrastAtLeast && c.protan.back() < core::VanishesBelow &&
           c.deutan.back() < core::VanishesBelow && c.protanVienot < core::VanishesBelow &&
           c.deutanVienot < core::VanishesBelow;
}

// Readable for a normal eye and for red-green observers of every severity, vanished for a
// tritanope.
bool ActsAsYellowBlue(const PlateContrasts& c) {
    const auto readable = [](double v) { return v >= core::ReadableFrom; };
    return c.normal >= NormalContrastAtLeast && c.tritan < core::VanishesBelow &&
           c.protanVienot >= core::ReadableFrom && c.deutanVienot >= core::ReadableFrom &&
           std::all_of(c.protan.begin(), c.protan.end(), readable) &&
           std::all_of(c.deutan.begin(), c.deutan.end(), readable);
}

class CommittedPlate : public ::testing::TestWithParam<int> {
  protected:
    const MeasuredPlate& plate() const { return Measured(GetParam()); }
};

TEST_P(CommittedPlate, IsABaselineJfifColourJpegOfItsSize) {
    const core::PlateSize size = core::PlateSizeOf(GetParam());
    EXPECT_TRUE(plate().decoded.facts.jfif);
    EXPECT_TRUE(plate().decoded.facts.baseline);
    EXPECT_EQ(plate().decoded.facts.components, 3);
    EXPECT_EQ(plate().decoded.image.width, size.width);
    EXPECT_EQ(plate().decoded.image.height, size.height);
}

TEST_P(CommittedPlate, DotsLieApartInsideTheFieldAndTheirSizesBetrayNothing) {
    const DotField field =
        DotField::ForPlate(plate().decoded.image.width, plate().decoded.image.height);
    const std::vector<Dot>& dots = plate().dots;
    std::vector<double> figureRadii;
    std::vector<double> groundRadii;
    for (std::size_t i = 0; i < dots.size(); ++i) {
        const Dot& a = dots[i];
        // The manifest rounds to hundredths of a pixel.
        EXPECT_TRUE(field.Holds(a.x, a.y, a.radius - 0.02)) << "dot " << i;
        for (std::size_t j = i + 1; j < dots.size(); ++j) {
            const Dot& b = dots[j];
            const double apart = std::hypot(a.x - b.x, a.y - b.y);
            EXPECT_GE(apart, a.radius + b.radius - 0.02) << "dots " << i << " and " << j;
        }
        (a.figure ? figureRadii : groundRadii).push_back(a.radius);
    }
    ASSERT_FALSE(figureRadii.empty());
    ASSERT_FALSE(groundRadii.empty());
    EXPECT_LE(BestThresholdBalancedAccuracy(figureRadii, groundRadii), HiddenAccuracyAtMost);
}

// Two of the plate's largest dots fit between every figure dot and the edges of the part of
// the plate that the 257 x 193 box shows, and between it and the end of the dot field.
TEST_P(CommittedPlate, FigureLiesInsideTheShownPartWithTwoDotsToSpare) {
    const int width = plate().decoded.image.width;
    const int height = plate().decoded.image.height;
    const DotField field = DotField::ForPlate(width, height);
    const VisibleArea shown = VisibleAreaOf(width, height);
    double largestRadius = 0;
    for (const Dot& dot : plate().dots) largestRadius = std::max(largestRadius, dot.radius);
    const double margin = FigureMarginInDots * 2 * largestRadius;
    for (const Dot& dot : plate().dots) {
        if (!dot.figure) continue;
        const double reach = dot.radius + margin;
        EXPECT_GE(dot.x - reach, shown.left) << dot.x << "," << dot.y;
        EXPECT_LE(dot.x + reach, shown.right) << dot.x << "," << dot.y;
        EXPECT_GE(dot.y - reach, shown.top) << dot.x << "," << dot.y;
        EXPECT_LE(dot.y + reach, shown.bottom) << dot.x << "," << dot.y;
        EXPECT_TRUE(field.Holds(dot.x, dot.y, reach)) << dot.x << "," << dot.y;
    }
}

// The figure, or on a classification plate each part of it, against the ground.
std::vector<std::pair<std::string, const PlateSeparation*>> FigureOrParts(int plateNumber) {
    const PlateDesign design = DesignOfPlate(plateNumber);
    if (design.partCount == 0) return {{"figure", &Measured(plateNumber).separation}};
    std::vector<std::pair<std::string, const PlateSeparation*>> parts;
    for (int j = 0; j < design.partCount; ++j) {
        const PartReaders readers = design.parts[static_cast<std::size_t>(j)].readers;
        parts.emplace_back("part " + PartName(readers), &PartSeparation(plateNumber, readers));
    }
    return parts;
}

TEST_P(CommittedPlate, FigureStandsOutForNormalVisionOnlyByColour) {
    for (const auto& [name, separation] : FigureOrParts(GetParam())) {
        std::cout << name << '\n'
                  << PlateTableHeader() << '\n'
                  << PlateTableRow(GetParam(), *separation) << '\n';
        EXPECT_GE(separation->accuracy.at(VisionModel::Normal), NormalAccuracyAtLeast) << name;
        EXPECT_GE(separation->contrast.normal, NormalContrastAtLeast) << name;
        EXPECT_LE(separation->accuracy.at(VisionModel::LightnessOnly), HiddenAccuracyAtMost)
            << name;
    }
}

// Protans and deutans from this severity on read a classification plate's offered wrong reading.
constexpr int ClassifiedFromTenths = 7;

bool ReadBy(PartReaders readers, core::ObserverType type) {
    return readers == PartReaders::Everyone ||
           (readers == PartReaders::Protans && type == core::ObserverType::Protan) ||
           (readers == PartReaders::Deutans && type == core::ObserverType::Deutan);
}

// A classification plate: every part vanishes for the strongly anomalous observers who are not
// to read it and stays for those who are, the part everyone reads is readable at every
// severity, and what remains is one of the plate's wrong readings, the one they most likely
// choose.
void ExpectPartsReadAsDesigned(int plateNumber) {
    const PlateDesign design = DesignOfPlate(plateNumber);
    const core::PlateFigureParts& parts = PartsOn(plateNumber, DisplayModel::Srgb);
    const core::VectorBankLines bank(core::BuiltInQuestionLines(), core::BuiltInAnswerLines());
    const core::Options options = core::OptionsOf(bank, plateNumber - 1);
    const std::string answer = core::AnswerOf(bank, plateNumber - 1);
    for (core::ObserverType type : {core::ObserverType::Protan, core::ObserverType::Deutan}) {
        unsigned seen = 0;
        for (int j = 0; j < design.partCount; ++j) {
            if (ReadBy(design.parts[static_cast<std::size_t>(j)].readers, type)) seen |= 1u << j;
        }
        const std::string reading = core::ReadingOfParts(answer, parts, seen);
        const auto offered = std::find(options.begin(), options.end(), reading);
        ASSERT_NE(offered, options.end()) << reading << " is not offered";
        EXPECT_NE(reading, answer);
        for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
            const core::Observer observer{type, tenths};
            for (int j = 0; j < design.partCount; ++j) {
                const PartReaders readers = design.parts[static_cast<std::size_t>(j)].readers;
                const double contrast = parts[static_cast<std::size_t>(j)].contrast.For(observer);
                if (readers == PartReaders::Everyone) {
                    EXPECT_GE(contrast, core::ReadableFrom)
                        << PartName(readers) << " at " << tenths;
                } else if (tenths >= ClassifiedFromTenths) {
                    if (ReadBy(readers, type)) {
                        EXPECT_GE(contrast, core::VanishesBelow)
                            << PartName(readers) << " at " << tenths;
                    } else {
                        EXPECT_LT(contrast, core::VanishesBelow)
                            << PartName(readers) << " at " << tenths;
                    }
                }
            }
            if (tenths < ClassifiedFromTenths) continue;
            const auto chances = core::OptionProbabilities(parts, answer, options, observer);
            EXPECT_EQ(std::max_element(chances.begin(), chances.end()) - chances.begin(),
                      offered - options.begin())
                << reading << " at " << tenths;
        }
    }
}

// Protans of every severity read a typing plate; deutans lose it from this severity on, so that
// the two types of moderate anomaly answer it differently.
constexpr int TypingHiddenFromDeutansFromTenths = 6;

// A typing plate: its figure stays in sight for protans and protanopes by both simulations, and
// they most likely read it, while deutans lose it from TypingHiddenFromDeutansFromTenths on
// and the deuteranope cannot pick its dots out one by one.
void ExpectReadByProtansAlone(int plateNumber) {
    const core::PlateFigureParts& parts = PartsOn(plateNumber, DisplayModel::Srgb);
    ASSERT_EQ(parts.size(), 1u);
    const core::VectorBankLines bank(core::BuiltInQuestionLines(), core::BuiltInAnswerLines());
    const core::Options options = core::OptionsOf(bank, plateNumber - 1);
    const std::string answer = core::AnswerOf(bank, plateNumber - 1);
    const auto answerAt = std::find(options.begin(), options.end(), answer) - options.begin();
    for (int tenths = 1; tenths <= core::SeverityTenths; ++tenths) {
        const core::Observer protan{core::ObserverType::Protan, tenths};
        EXPECT_GE(parts[0].contrast.For(protan), core::VanishesBelow) << "protan " << tenths;
        const auto chances = core::OptionProbabilities(parts, answer, options, protan);
        EXPECT_EQ(std::max_element(chances.begin(), chances.end()) - chances.begin(), answerAt)
            << "protan " << tenths;
        const double deutan = parts[0].contrast.For({core::ObserverType::Deutan, tenths});
        if (tenths >= TypingHiddenFromDeutansFromTenths) {
            EXPECT_LT(deutan, core::VanishesBelow) << "deutan " << tenths;
        }
    }
    const PlateSeparation& separation = PartSeparation(plateNumber, PartReaders::Protans);
    EXPECT_GE(separation.contrast.protanVienot, core::VanishesBelow);
    EXPECT_LT(separation.contrast.deutanVienot, core::VanishesBelow);
    EXPECT_LE(separation.accuracy.at(VisionModel::DeutanMachado), HiddenAccuracyAtMost);
    EXPECT_LE(separation.accuracy.at(VisionModel::DeutanVienot), HiddenAccuracyAtMost);
}

TEST_P(CommittedPlate, HidesItsFigureFromTheObserversItScreensFor) {
    const PlateKind kind = DesignOfPlate(GetParam()).kind;
    if (kind == PlateKind::Classification || kind == PlateKind::Typing) {
        for (const auto& [name, separation] : FigureOrParts(GetParam())) {
            std::cout << name << '\n'
                      << ContrastTableHeader() << '\n'
                      << ContrastTableRow(GetParam(), separation->contrast) << '\n';
        }
        if (kind == PlateKind::Typing) {
            ExpectReadByProtansAlone(GetParam());
        } else {
            ExpectPartsReadAsDesigned(GetParam());
        }
        return;
    }
    const PlateSeparation& separation = plate().separation;
    const PlateContrasts& contrast = separation.contrast;
    std::cout << ContrastTableHeader() << '\n' << ContrastTableRow(GetParam(), contrast) << '\n';
    if (kind == PlateKind::RedGreen) {
        EXPECT_TRUE(ActsAsRedGreen(contrast));
        for (VisionModel hidden : {VisionModel::ProtanVienot, VisionModel::DeutanVienot,
                                   VisionModel::ProtanMachado, VisionModel::DeutanMachado}) {
            EXPECT_LE(separation.accuracy.at(hidden), HiddenAccuracyAtMost) << ShortName(hidden);
        }
    } else {
        EXPECT_TRUE(ActsAsYellowBlue(contrast));
    }
}

INSTANTIATE_TEST_SUITE_P(AllPlates, CommittedPlate, ::testing::Range(1, core::PlateCount + 1),
                         [](const auto& info) { return "Plate" + std::to_string(info.param); });

std::vector<int> PlatesWhere(bool (*holds)(const PlateContrasts&)) {
    std::vector<int> numbers;
    for (int n = 1; n <= core::PlateCount; ++n) {
        if (holds(ContrastOf(n))) numbers.push_back(n);
    }
    return numbers;
}

// Plates offering a wrong reading that some characters of the right one spell, in order.
std::vector<int> PlatesOfferingPartsOfTheirAnswer() {
    const core::VectorBankLines bank(core::BuiltInQuestionLines(), core::BuiltInAnswerLines());
    std::vector<int> numbers;
    for (int n = 1; n <= core::PlateCount; ++n) {
        const std::string answer = core::AnswerOf(bank, n - 1);
        for (const std::string& option : core::OptionsOf(bank, n - 1)) {
            auto at = answer.begin();
            const bool spelled = std::all_of(option.begin(), option.end(), [&](char c) {
                at = std::find(at, answer.end(), c);
                return at++ != answer.end();
            });
            if (spelled && option != answer) {
                numbers.push_back(n);
                break;
            }
        }
    }
    return numbers;
}

TEST(PlateSet, ClassifiesOnEveryPlateOfferingPartsOfItsAnswerAndOnNoOther) {
    std::vector<int> classification;
    for (int n = 1; n <= core::PlateCount; ++n) {
        if (DesignOfPlate(n).kind == PlateKind::Classification) classification.push_back(n);
    }
    EXPECT_EQ(classification, PlatesOfferingPartsOfTheirAnswer());
    EXPECT_EQ(classification, (std::vector<int>{13, 25, 30, 33}));
}

TEST(PlateSet, HoldsTwentySixRedGreenPlatesOrMoreAndThreeToSixYellowBluePlates) {
    EXPECT_GE(PlatesWhere(ActsAsRedGreen).size(), 26u);
    EXPECT_GE(PlatesWhere(ActsAsYellowBlue).size(), 3u);
    EXPECT_LE(PlatesWhere(ActsAsYellowBlue).size(), 6u);
}

struct LadderRung {
    int severityTenths;
    int atMost;   // plates vanished by this severity, or -1 for no upper bound
    int atLeast;  // ... and the least number
};

class RedGreenLadder : public ::testing::TestWithParam<RedGreenType> {};

// Separately for protans and deutans: a very mild anomaly (0.2) loses at most two red-green
// plates and still scores 34, a clear one (0.4) at least three, and so on up to the dichromat,
// who loses them all.
TEST_P(RedGreenLadder, GradesColourWeaknessBySeverity) {
    const std::vector<int> redGreen = PlatesWhere(ActsAsRedGreen);
    const int all = static_cast<int>(redGreen.size());
    for (const LadderRung& rung : {LadderRung{2, 2, 0}, LadderRung{4, -1, 3}, LadderRung{6, -1, 12},
                                   LadderRung{10, all, all}}) {
        const auto vanished = std::count_if(redGreen.begin(), redGreen.end(), [&](int n) {
            return VanishingSeverity(ContrastOf(n).Of(GetParam())) <= rung.severityTenths;
        });
        if (rung.atMost >= 0) {
            EXPECT_LE(vanished, rung.atMost) << rung.severityTenths;
        }
        EXPECT_GE(vanished, rung.atLeast) << rung.severityTenths;
    }
}

INSTANTIATE_TEST_SUITE_P(BothTypes, RedGreenLadder,
                         ::testing::Values(RedGreenType::Protan, RedGreenType::Deutan),
                         [](const auto& info) {
                             return info.param == RedGreenType::Protan ? "Protan" : "Deutan";
                         });

// The plates lost already at severity 0.4, and the yellow-blue plates, turn up in every third
// of the test, not bunched at its end where a tired user errs anyway.
TEST(PlateSet, HardestAndYellowBluePlatesAreSpreadOverEveryThirdOfTheTest) {
    const auto hardest = [](const PlateContrasts& c) {
        return ActsAsRedGreen(c) &&
               std::min(VanishingSeverity(c.protan), VanishingSeverity(c.deutan)) <= 4;
    };
    for (const std::vector<int>& chosen : {PlatesWhere(hardest), PlatesWhere(ActsAsYellowBlue)}) {
        for (int third = 0; third < 3; ++third) {
            const int first = third * core::PlateCount / 3 + 1;
            const int last = (third + 1) * core::PlateCount / 3;
            EXPECT_TRUE(std::any_of(chosen.begin(), chosen.end(),
                                    [&](int n) { return n >= first && n <= last; }))
                << "none in plates " << first << " to " << last;
        }
    }
}

}  // namespace

}  // namespace plategen
