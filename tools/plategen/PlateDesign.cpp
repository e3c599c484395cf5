#include "PlateDesign.h"

#include <array>
#include <stdexcept>

#include "PlateSizes.h"

namespace {

constexpr PlateDesign YellowBlue{PlateKind::YellowBlue, 0};

constexpr PlateDesign RedGreen(int grade) {
    return {PlateKind::RedGreen, grade};
}

// The hardest red-green plates and the yellow-blue ones are spread over the whole test, so a
// user who tires towards the end is not mistaken for a colour-weak one. The first plate is an
// easy one, to show how the test goes. Pictures, whose shapes need more dots to read than
// digits do, are never of the hardest grade.
constexpr std::array<PlateDesign, PlateCount> Designs{
    RedGreen(4), RedGreen(4), RedGreen(3), YellowBlue,  RedGreen(4), RedGreen(2),  // 1-6
    RedGreen(4), RedGreen(3), RedGreen(2), RedGreen(4), RedGreen(4), RedGreen(1),  // 7-12
    YellowBlue,  RedGreen(4), RedGreen(3), RedGreen(1), RedGreen(4), RedGreen(4),  // 13-18
    RedGreen(2), RedGreen(3), RedGreen(4), YellowBlue,  RedGreen(2), RedGreen(4),  // 19-24
    RedGreen(2), RedGreen(3), RedGreen(4), RedGreen(4), RedGreen(1), YellowBlue,   // 25-30
    RedGreen(1), RedGreen(4), RedGreen(3), RedGreen(4), RedGreen(4), RedGreen(4),  // 31-36
};

}  // namespace

PlateDesign DesignOfPlate(int plateNumber) {
    if (plateNumber < 1 || plateNumber > PlateCount) {
        throw std::out_of_range("no plate " + std::to_string(plateNumber));
    }
    return Designs[static_cast<std::size_t>(plateNumber - 1)];
}

double TargetNormalContrast(const PlateDesign& design) {
    if (design.kind == PlateKind::YellowBlue) return 26.0;
    // Each grade's contrast falls below 8 ΔE*ab at protan and deutan severities 0.4, 0.5, 0.6
    // and 0.7: the Machado observers keep about 38, 30, 23 and 17 % of it there.
    static const std::array<double, EasiestGrade> byGrade{19.5, 25.0, 31.0, 37.0};
    if (design.grade < HardestGrade || design.grade > EasiestGrade) {
        throw std::out_of_range("no such grade");
    }
    return byGrade[static_cast<std::size_t>(design.grade - HardestGrade)];
}

std::string KindName(PlateKind kind) {
    return kind == PlateKind::RedGreen ? "red-green" : "yellow-blue";
}
