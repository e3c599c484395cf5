#pragma once

#include "core/Reading.h"
#include "core/ResultReport.h"

namespace core {

// What the readings chosen on the built-in plates say besides the score: the likely type of
// colour vision deficiency and its extent. A screening estimate by maximum likelihood over the
// table of what each plate shows to each observer (PlateVisibility.h), not a diagnosis.

// Unreliable: the readings fit no observer the test models, not even allowing for his slips, as
// when answers are given at random or a screen set to greyscale or a strong night filter hides
// what the plates show. No type or extent is given then.
enum class LikelyType { None, Protan, Deutan, YellowBlue, Unclear, Unreliable };

// Severity bands (Machado severity, 1.0 = dichromat), set by what the plates can tell apart:
// none found 0 to 0.1 (no plate is harder for it than for normal vision), mild 0.2 to 0.4 (the
// hardest grades fade), moderate 0.5 to 0.6 (the easiest grades fade), strong 0.7 to 1.0 (every
// graded figure is gone and the classification plates are read as the type reads them). The
// only yellow-blue observer modelled is the tritanope, whose extent is strong.
enum class LikelyExtent { NoneFound, Mild, Moderate, Strong };

// The extent is NoneFound exactly when the type is None or Unreliable.
struct Assessment {
    int correctCount = 0;
    Verdict verdict = Verdict::ColourDeficient;  // the result report's verdict for that score
    LikelyType type = LikelyType::None;
    LikelyExtent extent = LikelyExtent::NoneFound;
};

// `readings` holds the reading chosen on each plate, plate 1 first. A reading that is none of the
// plate's options tells nothing about the type. Throws std::invalid_argument unless there is one
// reading per plate.
Assessment AssessReadings(const Readings& readings);

}  // namespace core
