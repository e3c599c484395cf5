#pragma once

#include <string>

// What each plate is meant to test, decided per plate number.
//
// Red-green plates hide their figure from protans and deutans. They come in grades: grade 1
// has the smallest red-green step and is lost already to mildly anomalous observers, grade 4
// the largest, lost only to strongly anomalous observers and dichromats. Yellow-blue plates
// hide their figure from tritans and stay plain to everyone else.

enum class PlateKind { RedGreen, YellowBlue };

constexpr int HardestGrade = 1;
constexpr int EasiestGrade = 4;

struct PlateDesign {
    PlateKind kind = PlateKind::RedGreen;
    int grade = 0;  // HardestGrade..EasiestGrade for red-green plates, 0 for yellow-blue ones
};

// Throws std::out_of_range for a number outside 1..PlateCount.
PlateDesign DesignOfPlate(int plateNumber);

std::string KindName(PlateKind kind);  // "red-green" or "yellow-blue"

// The colour difference (ΔE*ab, normal vision, measured on the plate's JPEG file) the
// generator gives a plate of this design. The red-green grades are spaced so that each
// vanishes for the Machado observers one severity step later than the one before.
double TargetNormalContrast(const PlateDesign& design);
