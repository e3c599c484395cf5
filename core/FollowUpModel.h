#pragma once

#include <utility>
#include <vector>

#include "core/FollowUpEstimators.h"
#include "core/ReadingModel.h"

namespace core {

// What the follow-up expects of each observer the plates' assessment weighs (AssessedObservers),
// and how likely its measurements are for each.
//
// Not the thresholds themselves: a dim screen, a small one, a long distance or a tired user
// raise them all alike. What tells the type is their pattern: the protan and deutan thresholds
// against the tritan one, which red-green weaknesses leave alone, and the balance of red
// against green brightness.

// Spread of the thresholds' pattern among normal eyes and screens (natural log): individual
// balance of red-green against yellow-blue sensitivity, about 15 %, and what a short
// measurement leaves uncertain.
inline constexpr double PatternSpread = 0.22;
// Spread of the brightness balance among normal eyes (about ±10 %) and displays' primaries.
inline constexpr double BrightnessSpread = 0.1;
// Red-green deficient eyes see yellow-blue differences less well than normal eyes too:
// anomalous trichromats' tritan thresholds are raised as a group (Costa et al. 2016). The model
// expects a fifth, less than the group's third: the raise differs from one person to the next,
// and expecting all of it makes a mild weakness's pattern look stronger than it is, which on
// narrow-gamut panels types some protans of 0.3 wrong (docs/follow-up.md).
inline constexpr double RedGreenTritanRaise = 1.2;

// How far an observer's threshold along a confusion line lies above his tritan threshold, as
// a natural log; and the point of equality of red against green he should have.
struct ExpectedPattern {
    double protanOverTritan = 0;
    double deutanOverTritan = 0;
    double brightness = 0;
    bool tritanBeyondGamut = false;  // the tritanope: no tritan step the screen shows is seen
};

// Worked out from Machado's matrices: each observer's colour differences (CIELAB a*, b*) for a
// small step from the grey along each line, against normal vision's.
ExpectedPattern ExpectedPatternOf(const Observer& observer);

// What the follow-up measured: the three thresholds' and the brightness balance's posteriors.
struct FollowUpMeasurements {
    const GridPosterior* protan = nullptr;
    const GridPosterior* deutan = nullptr;
    const GridPosterior* tritan = nullptr;
    const GridPosterior* brightness = nullptr;
    double tritanLogGamutLimit = 0;
    // The brightness balance's posterior is weighed as if moved by this (natural log, to the
    // nearest step of its grid; positive toward red looking darker): how the finding would read
    // had the balance come out that much otherwise.
    double brightnessMoved = 0;
};

// Log-likelihood of the measurements for each of AssessedObservers(), in its order, up to one
// constant shared by all.
std::vector<double> FollowUpLogLikelihoods(const FollowUpMeasurements& measured);

// The range of a normal eye's threshold along one confusion line (natural log), given the
// threshold measured along another and how far above that one a normal eye's lies (natural
// log, the expected pattern): that ± two spreads.
std::pair<double, double> NormalThresholdRange(double normalOverMeasured, double logMeasured);

}  // namespace core
