#include "core/FollowUpMeasures.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace core {

namespace {

// How wide the normal band is, in spreads of normal eyes' values in a run like this one: few
// normal runs give a value beyond it (docs/follow-up.md gives the share).
constexpr double BandInSpreads = 2.3;
// The steps (natural log) in which the edges of the values that read as normal are looked for,
// and the bisections that then place each edge: to within 1.3 % of a threshold and 0.3 % of the
// brightness balance.
constexpr double ThresholdSearchStep = 0.1;
constexpr double BrightnessSearchStep = 0.025;
constexpr int EdgeBisections = 3;
// The brightness posterior's mean and spread over its whole grid.
constexpr double Uncapped = std::numeric_limits<double>::max();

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

// What the decision makes of one measure moved by `by` (natural log), all else as measured:
// whether the finding would be normal vision.
using Prober = std::function<bool(double by)>;

// The shift between `inside` (one that reads normal) and `outside` (one that does not) where
// the finding changes.
double EdgeBetween(const Prober& readsNormal, double inside, double outside) {
    for (int i = 0; i < EdgeBisections; ++i) {
        const double middle = (inside + outside) / 2;
        (readsNormal(middle) ? inside : outside) = middle;
    }
    return (inside + outside) / 2;
}

// From `start`, a shift that reads normal, the shift in direction `sign` (±1) where the finding
// stops reading normal, or `reach` when it reads normal as far.
double EdgeFrom(const Prober& readsNormal, double start, int sign, double step, double reach) {
    for (double by = start + sign * step; sign * by < sign * reach; by += sign * step) {
        if (!readsNormal(by)) return EdgeBetween(readsNormal, by - sign * step, by);
    }
    return readsNormal(reach) ? reach : EdgeBetween(readsNormal, reach - sign * step, reach);
}

// A measure of log value `logValue` whose normal eyes' values spread by `normalSpread` (natural
// log), its band kept to where the finding reads normal.
FollowUpMeasure MeasureOf(const Prober& readsNormal, double logValue, double normalSpread,
                          double step) {
    FollowUpMeasure measure;
    measure.value = std::exp(logValue);
    // The band, as shifts of the measure.
    const double low = -BandInSpreads * normalSpread - logValue;
    const double high = BandInSpreads * normalSpread - logValue;
    double start = std::clamp(0.0, low, high);
    if (!readsNormal(start)) {
        // Values that read normal, if any, lie toward normal eyes' value.
        const int sign = logValue > 0 ? -1 : 1;
        const double reach = sign > 0 ? high : low;
        bool found = false;
        while (!found && sign * start < sign * reach) {
            start = sign > 0 ? std::min(start + step, reach) : std::max(start - step, reach);
            found = readsNormal(start);
        }
        if (!found) return measure;
    }
    measure.banded = true;
    measure.normalLow = std::exp(logValue + EdgeFrom(readsNormal, start, -1, step, low));
    measure.normalHigh = std::exp(logValue + EdgeFrom(readsNormal, start, 1, step, high));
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
    const Prober readsNormal = [&](double by) {
        const GridPosterior shifted = Shifted(posterior, by);
        FollowUpMeasurements changed = measured;
        changed.*line = &shifted;
        return readsAsNormal(changed);
    };
    FollowUpMeasure measure = MeasureOf(readsNormal, logValue, spread, ThresholdSearchStep);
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
    const Prober readsNormal = [&](double by) {
        const GridPosterior shifted = Shifted(balance, -by);
        FollowUpMeasurements changed = measured;
        changed.brightness = &shifted;
        return readsAsNormal(changed);
    };
    return MeasureOf(readsNormal, logValue, spread, BrightnessSearchStep);
}

}  // namespace

FollowUpMeasures MeasuresOf(const FollowUpEstimates& estimates,
                            const ReadsAsNormal& readsAsNormal) {
    const ExpectedPattern normal = ExpectedPatternOf({ObserverType::Normal, 0});
    FollowUpMeasurements measured;
    measured.protan = &estimates.protan->Posterior();
    measured.deutan = &estimates.deutan->Posterior();
    measured.tritan = &estimates.tritan->Posterior();
    measured.brightness = &estimates.brightness->Posterior();
    measured.tritanLogGamutLimit = estimates.tritan->LogGamutLimit();

    FollowUpMeasures measures;
    measures.protan = ThresholdMeasureOf(*estimates.protan, &FollowUpMeasurements::protan, measured,
                                         readsAsNormal, normal.protanOverTritan);
    measures.deutan = ThresholdMeasureOf(*estimates.deutan, &FollowUpMeasurements::deutan, measured,
                                         readsAsNormal, normal.deutanOverTritan);
    measures.brightness = BrightnessMeasureOf(measured, readsAsNormal, normal.brightness);
    measures.brightnessPinnedDown = measured.brightness->Deviation(Uncapped) <= BrightnessSpread;
    measures.tritanReference = 1e4 * std::exp(measured.tritan->Mean(measured.tritanLogGamutLimit));
    measures.tritanAtGamutLimit = BeyondGamut(*estimates.tritan);
    return measures;
}

}  // namespace core
