#pragma once

#include <vector>

#include "core/PlateVisibility.h"

namespace plategen {

// How likely each of the result report's verdicts is for an observer, by the reading model:
// each plate is answered right with its own probability, independently of the others.

// Probability that the observer chooses plate n's right answer, given what its parts show him.
double RightAnswerProbability(int plateNumber, const core::PlateFigureParts& parts,
                              const core::Observer& observer);

// Probability of each score 0..plates, given each plate's probability of a right answer.
std::vector<double> ScoreDistribution(const std::vector<double>& rightProbabilities);

struct VerdictOdds {
    double flawless = 0;    // every answer right
    double normal = 0;      // at least core::NormalVisionThreshold right, not all
    double colourWeak = 0;  // fewer
};

VerdictOdds VerdictOddsOf(const std::vector<double>& rightProbabilities);

// The odds for an observer of the plates whose parts are given (item n - 1: plate n).
VerdictOdds VerdictOddsFor(const std::vector<core::PlateFigureParts>& plates,
                           const core::Observer& observer);

}  // namespace plategen
