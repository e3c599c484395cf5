#pragma once

#include <array>
#include <string>

namespace plategen {

// What each plate is meant to test, decided per plate number.
//
// Red-green plates hide their figure from protans and deutans. They come in grades: grade 1
// has the smallest red-green step and is lost already to mildly anomalous observers, grade 4
// the largest, lost only to strongly anomalous observers and dichromats. Yellow-blue plates
// hide their figure from tritans and stay plain to everyone else. Classification plates draw
// their figure in parts, so that strongly anomalous protans and deutans read one of the plate's
// wrong readings instead of guessing: each part is read by some observers and lost to others.
// Typing plates show their whole figure to protans of every severity and hide it from deutans
// from severity 0.6 on, so that moderate anomalies of the two types answer them differently.

enum class PlateKind { RedGreen, YellowBlue, Classification, Typing };

constexpr int HardestGrade = 1;
constexpr int EasiestGrade = 4;

// Who reads a part of a classification plate's figure besides normal vision, which reads every
// part. The number is the part's number in the dots of the plate (Dot::part).
enum class PartReaders { Whole = 0, Everyone, Protans, Deutans, NormalOnly };

std::string PartName(PartReaders readers);  // "everyone", "protans", "deutans", "normal"
// Throws std::invalid_argument for a name that is no part's.
PartReaders PartNamed(const std::string& name);

// One part of a figure: who reads it and which characters of the answer it shows (bit i: the
// i-th character).
struct PartDesign {
    PartReaders readers = PartReaders::Whole;
    unsigned characters = 0;
};

constexpr int MostParts = 3;

struct PlateDesign {
    PlateKind kind = PlateKind::RedGreen;
    int grade = 0;  // HardestGrade..EasiestGrade for red-green plates, 0 for the others
    // Classification and typing plates: the first partCount; none for the others.
    std::array<PartDesign, MostParts> parts{};
    int partCount = 0;
};

// Throws std::out_of_range for a number outside 1..PlateCount.
PlateDesign DesignOfPlate(int plateNumber);

// "red-green", "yellow-blue", "classification" or "typing"
std::string KindName(PlateKind kind);

// The colour difference (ΔE*ab, normal vision, measured on the plate's JPEG file) the
// generator gives a red-green or yellow-blue plate of this design. The red-green grades are
// spaced so that each vanishes for the Machado observers one severity step later than the one
// before. Throws std::invalid_argument for a classification or typing plate, whose parts'
// colours are set by their design instead.
double TargetNormalContrast(const PlateDesign& design);

}  // namespace plategen
