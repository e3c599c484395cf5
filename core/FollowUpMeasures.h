#pragma once

#include <functional>

#include "core/FollowUpEstimators.h"
#include "core/FollowUpModel.h"

namespace core {

// What the follow-up's finding rests on, in terms a reader can weigh: each measure the finding
// reads as a multiple of what normal eyes give, with its normal band in the same multiples.
//
// The thresholds are not judged by their size (a dim screen, distance or tiredness raise them
// all alike) but against the user's own blue-yellow threshold, which red-green weaknesses
// leave nearly alone: "the red direction needs 2.4 times what normal eyes need" means 2.4 times
// what a normal eye with his blue-yellow threshold needs on the same screen. That threshold is
// his reference, not a measure judged against a norm. The brightness balance is how bright red
// looks to him beside green, as a multiple of how bright it looks to normal eyes.
//
// A measure's band is where normal eyes' values fall in a run measured as closely as this one
// (their own spread and what the run's trials leave open), kept to the values at which the
// finding, everything else as measured (the other measures, the plates' readings), would read
// normal vision: the band the decision judged the measure by. So after a finding of normal
// vision a measure lies outside its band only when normal eyes seldom give its value, and after
// a finding of a weakness none lies inside: there the band may be empty, when the rest of what
// was measured names the weakness whatever this measure is.

// One measure as a multiple of normal (1: what a normal eye is expected to give).
struct FollowUpMeasure {
    double value = 1;
    bool banded = false;  // false: no value would read as normal vision
    double normalLow = 1;
    double normalHigh = 1;
    // A threshold not seen even at the largest step the screen shows: the value is a lower
    // bound.
    bool atGamutLimit = false;

    bool InBand() const { return banded && value >= normalLow && value <= normalHigh; }
};

struct FollowUpMeasures {
    FollowUpMeasure protan;  // the protan threshold against what normal eyes need
    FollowUpMeasure deutan;  // the deutan threshold likewise
    // Red's brightness beside green's as he sees it, against normal eyes' balance: below 1 when
    // red looks darker to him than to normal eyes, as to a protan.
    FollowUpMeasure brightness;
    // Whether the trials pinned the balance down: its posterior's spread at most half of what
    // answers that follow no ratio leave (a flat posterior); when not, its value says little
    // either way.
    bool brightnessPinnedDown = false;
    // The reference: his blue-yellow threshold, u'v' units × 10⁻⁴, and whether even the largest
    // blue-yellow step the screen shows went unseen (the red and green measures are then upper
    // bounds).
    double tritanReference = 0;
    bool tritanAtGamutLimit = false;
};

struct FollowUpEstimates {
    const ThresholdEstimator* protan = nullptr;
    const ThresholdEstimator* deutan = nullptr;
    const ThresholdEstimator* tritan = nullptr;
    const BrightnessEstimator* brightness = nullptr;
};

// The estimators' posteriors and the screen's blue-yellow limit, with the balance unmoved.
FollowUpMeasurements MeasurementsOf(const FollowUpEstimates& estimates);

// Whether the finding, with everything but the follow-up's measurements as it is, would be
// normal vision for these measurements.
using ReadsAsNormal = std::function<bool(const FollowUpMeasurements&)>;

FollowUpMeasures MeasuresOf(const FollowUpEstimates& estimates, const ReadsAsNormal& readsAsNormal);

}  // namespace core
