#include "tools/plategen/PlateDesign.h"

#include <stdexcept>

#include "core/PlateSizes.h"
#include "core/ReadingModel.h"

namespace plategen {

namespace {

constexpr PlateDesign YellowBlue{PlateKind::YellowBlue, 0, {}, 0};

constexpr PlateDesign RedGreen(int grade) {
    return {PlateKind::RedGreen, grade, {}, 0};
}

constexpr PartDesign Part(PartReaders readers, unsigned characters) {
    return {readers, characters};
}

constexpr PlateDesign Classification(PartDesign a, PartDesign b, PartDesign c = {}) {
    return {PlateKind::Classification, 0, {a, b, c}, c.characters == 0 ? 2 : 3};
}

constexpr unsigned First = 1u, Second = 2u, Third = 4u;

// Read whole by protans, lost to deutans from severity 0.6 on.
constexpr PlateDesign ReadByProtans{
    PlateKind::Typing, 0, {PartDesign{PartReaders::Protans, core::WholeAnswer}}, 1};

// Plates whose wrong readings are parts of the right one. 13 "869": everyone reads "69", only
// normal vision the 8. 25 "698": protans read "9", deutans "6". 30 "806": protans read "86",
// deutans "6". 33 "689": protans read "89", deutans "69".
constexpr PlateDesign Plate13 = Classification(Part(PartReaders::NormalOnly, First),
                                               Part(PartReaders::Everyone, Second | Third));
constexpr PlateDesign Plate25 =
    Classification(Part(PartReaders::Deutans, First), Part(PartReaders::Protans, Second),
                   Part(PartReaders::NormalOnly, Third));
constexpr PlateDesign Plate30 =
    Classification(Part(PartReaders::Protans, First), Part(PartReaders::NormalOnly, Second),
                   Part(PartReaders::Everyone, Third));
constexpr PlateDesign Plate33 =
    Classification(Part(PartReaders::Deutans, First), Part(PartReaders::Protans, Second),
                   Part(PartReaders::Everyone, Third));

// The hardest red-green plates and the yellow-blue ones are spread over the whole test, so a
// user who tires towards the end is not mistaken for a colour-weak one. The first plate is an
// easy one, to show how the test goes. Pictures, whose shapes need more dots to read than
// digits do, are never of the hardest grade. Plate 1 ("17") leaves a deuteranope more of the
// red-green step than other figures do, so it takes grade 3: at grade 4 it would stay visible
// to him. Plates 11 and 26 tell protans from deutans of moderate severity, who otherwise look
// much alike on the graded plates; they took the place of two of the seven grade 3 plates,
// one of them 11 ("PEACE"), which deuteranopes lost only at severity 0.7.
constexpr std::array<PlateDesign, core::PlateCount> Designs{
    RedGreen(3), RedGreen(4),   RedGreen(3), YellowBlue,  RedGreen(4),   RedGreen(2),  // 1-6
    RedGreen(4), RedGreen(3),   RedGreen(2), RedGreen(4), ReadByProtans, RedGreen(1),  // 7-12
    Plate13,     RedGreen(4),   RedGreen(3), RedGreen(1), YellowBlue,    RedGreen(4),  // 13-18
    RedGreen(2), RedGreen(3),   RedGreen(4), YellowBlue,  RedGreen(2),   RedGreen(4),  // 19-24
    Plate25,     ReadByProtans, RedGreen(4), RedGreen(4), RedGreen(1),   Plate30,      // 25-30
    RedGreen(1), RedGreen(4),   Plate33,     YellowBlue,  RedGreen(4),   RedGreen(4),  // 31-36
};

}  // namespace

PlateDesign DesignOfPlate(int plateNumber) {
    if (plateNumber < 1 || plateNumber > core::PlateCount) {
        throw std::out_of_range("no plate " + std::to_string(plateNumber));
    }
    return Designs[static_cast<std::size_t>(plateNumber - 1)];
}

double TargetNormalContrast(const PlateDesign& design) {
    if (design.partCount > 0) {
        throw std::invalid_argument(
            "a classification or typing plate's parts have their own colours");
    }
    if (design.kind == PlateKind::YellowBlue) return 26.0;
    // Each grade's contrast falls below 8 ΔE*ab at protan and deutan severities 0.4, 0.5, 0.6
    // and 0.7 (0.8 for deutans on some figures): the Machado observers keep about 38, 30, 23
    // and 17 % of it there. Grade 4 is as large as the deuteranope allows; at severity 0.6 it
    // is still half readable, which is what tells a moderate anomaly from a strong one.
    static const std::array<double, EasiestGrade> byGrade{19.5, 25.0, 31.0, 44.0};
    if (design.grade < HardestGrade || design.grade > EasiestGrade) {
        throw std::out_of_range("no such grade");
    }
    return byGrade[static_cast<std::size_t>(design.grade - HardestGrade)];
}

std::string KindName(PlateKind kind) {
    switch (kind) {
        case PlateKind::RedGreen:
            return "red-green";
        case PlateKind::YellowBlue:
            return "yellow-blue";
        case PlateKind::Classification:
            return "classification";
        case PlateKind::Typing:
            return "typing";
    }
    return "?";
}

std::string PartName(PartReaders readers) {
    switch (readers) {
        case PartReaders::Whole:
            return "whole";
        case PartReaders::Everyone:
            return "everyone";
        case PartReaders::Protans:
            return "protans";
        case PartReaders::Deutans:
            return "deutans";
        case PartReaders::NormalOnly:
            return "normal";
    }
    return "?";
}

PartReaders PartNamed(const std::string& name) {
    for (PartReaders readers : {PartReaders::Whole, PartReaders::Everyone, PartReaders::Protans,
                                PartReaders::Deutans, PartReaders::NormalOnly}) {
        if (PartName(readers) == name) return readers;
    }
    throw std::invalid_argument("no figure part " + name);
}

}  // namespace plategen
