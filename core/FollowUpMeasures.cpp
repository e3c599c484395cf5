#include "core/FollowUpMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace core {

namespace {

// How wide the normal band is, in spreads of normal eyes' values in a run like this one: few
// normal runs give a value beyond it (docs/follow-up.md gives the share).
constexpr double BandInSpreads = 2.3;
// Where the finding reads normal is looked for at this many places across the band when neither
// the measure's own value nor normal eyes' reads normal; each edge is then placed by this many
// bisections (to within 4 % of a threshold's band, 1 % of the balance's).
constexpr int SearchPlaces = 4;
constexpr int EdgeBisections = 6;
// A balance is pinned down when its posterior's spread is at most this share of a flat one's.
constexpr double PinnedDownShare = 0.5;
// The brightness posterior's mean and spread over its whole grid.
constexpr double Uncapped = std::numeric_limits<double>::max();

// The spread of a flat posterior on the grid of `posterior`: what answers that tell nothing
// leave.
double FlatDeviation(const GridPosterior& posterior) {
    const double n = posterior.Count();
    return posterior.Step() * std::sqrt((n * n - 1) / 12);
}

double Hypot(double a, double b) {
    return std::sqrt(a * a + b * b);
}

// The posterior moved by `by` along its grid (linear between grid points; beyond the grid, its
// edge's value).
GridPosterior Shifted(const GridPosterior& posterior, double by) {
    const std::vector<double> p = posterior.Probabilities();
    const int n = posterior.Count();
    std::vector<double> logs;
    for (int i = 0; i < n; ++i) {
        const double place = std::clamp(i - by / posterior.Step(), 0.0, n - 1.0);
        const int below = std::min(static_cast<int>(place), n - 2);
        const double share = place - below;
        const double value = (1 - share) * p[static_cast<std::size_t>(below)] +
                             share * p[static_cast<std::size_t>(below + 1)];
        logs.push_back(std::log(std::max(value, 1e-300)));
    }
    GridPosterior shifted(posterior.At(0), posterior.Step(), n);
    shifted.AddLogs(logs);
    return shifted;
}

// What the decision makes of one measure at another log value, all else as measured: whether
// the finding would be normal vision.
using Prober = std::function<bool(double logValue)>;

// The log value between `inside` (one that reads normal) and `outside` (one that does not)
// where the finding changes.
double EdgeBetween(const Prober& readsNormal, double inside, double outside) {
    for (int i = 0; i < EdgeBisections; ++i) {
        const double middle = (inside + outside) / 2;
        (readsNormal(middle) ? inside : outside) = middle;
    }
    return inside;
}

// A log value in [low, high] that reads normal: the measure's own (when `valueNormal`), normal
// eyes' (0), or one of a few across the band; none when none does.
std::optional<double> NormalPlace(const Prober& readsNormal, double logValue, bool valueNormal,
                                  double low, double high) {
    if (valueNormal && logValue >= low && logValue <= high) return logValue;
    std::vector<double> places{std::clamp(logValue, low, high), 0};
    for (int k = 0; k < SearchPlaces; ++k) {
        places.push_back(low + (high - low) * (k + 0.5) / SearchPlaces);
    }
    for (const double place : places) {
        if (place != logValue && readsNormal(place)) return place;
    }
    return std::nullopt;
}

// A measure of log value `logValue` whose normal eyes' values spread by `normalSpread` (natural
// log), its band kept to where the finding reads normal. The finding is taken to read normal
// over one stretch of the band; the measure's own value, when it does not read normal, is kept
// outside the band whatever the stretch.
FollowUpMeasure MeasureOf(const Prober& readsNormal, double logValue, double normalSpread) {
    FollowUpMeasure measure;
    measure.value = std::exp(logValue);
    const double low = -BandInSpreads * normalSpread, high = BandInSpreads * normalSpread;
    const bool valueNormal = readsNormal(logValue);
    const std::optional<double> place = NormalPlace(readsNormal, logValue, valueNormal, low, high);
    if (!place) return measure;
    // The farthest each way that might read normal: the band's edge, or short of the value.
    const double up = !valueNormal && logValue > *place ? std::min(logValue, high) : high;
    const double down = !valueNormal && logValue < *place ? std::max(logValue, low) : low;
    const auto edge = [&](double farthest) {
        const bool open = farthest != logValue || valueNormal;
        return open && readsNormal(farthest) ? farthest
                                             : EdgeBetween(readsNormal, *place, farthest);
    };
    measure.banded = true;
    measure.normalHigh = std::exp(edge(up));
    measure.normalLow = std::exp(edge(down));
    return measure;
}

bool BeyondGamut(const ThresholdEstimator& estimator) {
    const double limit = estimator.LogGamutLimit();
    return estimator.Posterior().Mean(limit + 1) > limit;
}

// A threshold along a red-green line, `line` of `measured`, against what a normal eye with the
// measured blue-yellow threshold needs (`normalOverTritan` being a normal eye's pattern).
FollowUpMeasure ThresholdMeasureOf(const ThresholdEstimator& estimator,
                                   const GridPosterior* FollowUpMeasurements::*line,
                                   const FollowUpMeasurements& measured,
                                   const ReadsAsNormal& readsAsNormal, double normalOverTritan) {
    const GridPosterior& posterior = estimator.Posterior();
    const GridPosterior& tritan = *measured.tritan;
    const double cap = estimator.LogGamutLimit();
    const double logValue =
        posterior.Mean(cap) - tritan.Mean(measured.tritanLogGamutLimit) - normalOverTritan;
    const double spread =
        Hypot(PatternSpread,
              Hypot(posterior.Deviation(cap), tritan.Deviation(measured.tritanLogGamutLimit)));
    const Prober readsNormal = [&](double at) {
        const GridPosterior shifted = Shifted(posterior, at - logValue);
        FollowUpMeasurements changed = measured;
        changed.*line = &shifted;
        return readsAsNormal(changed);
    };
    FollowUpMeasure measure = MeasureOf(readsNormal, logValue, spread);
    measure.atGamutLimit = BeyondGamut(estimator);
    return measure;
}

// The brightness balance. The point of equality is the luminance ratio red over green at which
// both look alike: the higher it lies, the darker red looks to him, so moving the measure up
// moves the point down.
FollowUpMeasure BrightnessMeasureOf(const FollowUpMeasurements& measured,
                                    const ReadsAsNormal& readsAsNormal, double normalEquality) {
    const GridPosterior& balance = *measured.brightness;
    const double logValue = normalEquality - balance.Mean(Uncapped);
    const double spread = Hypot(BrightnessSpread, balance.Deviation(Uncapped));
    const Prober readsNormal = [&](double at) {
        const GridPosterior shifted = Shifted(balance, logValue - at);
        FollowUpMeasurements changed = measured;
        changed.brightness = &shifted;
        return readsAsNormal(changed);
    };
    return MeasureOf(readsNormal, logValue, spread);
}

}  // namespace

FollowUpMeasurements MeasurementsOf(const FollowUpEstimates& estimates) {
    FollowUpMeasurements measured;
    measured.protan = &estimates.protan->Posterior();
    measured.deutan = &estimates.deutan->Posterior();
    measured.tritan = &estimates.tritan->Posterior();
    measured.brightness = &estimates.brightness->Posterior();
    measured.tritanLogGamutLimit = estimates.tritan->LogGamutLimit();
    return measured;
}

FollowUpMeasures MeasuresOf(const FollowUpEstimates& estimates,
                            const ReadsAsNormal& readsAsNormal) {
    const ExpectedPattern normal = ExpectedPatternOf({ObserverType::Normal, 0});
    const FollowUpMeasurements measured = MeasurementsOf(estimates);

    FollowUpMeasures measures;
    measures.protan = ThresholdMeasureOf(*estimates.protan, &FollowUpMeasurements::protan, measured,
                                         readsAsNormal, normal.protanOverTritan);
    measures.deutan = ThresholdMeasureOf(*estimates.deutan, &FollowUpMeasurements::deutan, measured,
                                         readsAsNormal, normal.deutanOverTritan);
    measures.brightness = BrightnessMeasureOf(measured, readsAsNormal, normal.brightness);
    const GridPosterior& balance = *measured.brightness;
    measures.brightnessPinnedDown =
        balance.Deviation(Uncapped) <= PinnedDownShare * FlatDeviation(balance);
    measures.tritanReference = 1e4 * std::exp(measured.tritan->Mean(measured.tritanLogGamutLimit));
    measures.tritanAtGamutLimit = BeyondGamut(*estimates.tritan);
    return measures;
}

}  // namespace core
