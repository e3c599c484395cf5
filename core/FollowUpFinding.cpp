#include "core/FollowUpFinding.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/AssessmentModel.h"
#include "core/FollowUpModel.h"

namespace core {

namespace {

// The plates' log-likelihood counts at this share. Their model takes the screen for sRGB and
// each plate for independent evidence; on other screens what a plate shows differs
// (tests/core/DisplayVisibilityTables.cpp), and the follow-up's measurements, which depend on
// the pattern alone, are the sturdier of the two.
constexpr double PlateWeight = 0.5;
// A deficiency is named only when the measurements are this many times likelier (natural log)
// under some type and extent band than under normal vision.
constexpr double DeficiencyNamedFromLogRatio = 2.3;  // ten to one
// Protan or deutan is named only when it is this many times likelier than the other, all
// severities weighed alike; otherwise the type is unclear. Two and a half to one: the
// brightness balance of mild weaknesses differs from normal by little more than normal eyes
// differ among themselves.
constexpr double TypeNamedFromLogRatio = 0.9;
// Yellow-blue is named when the tritanope is this many times likelier than either red-green
// type.
constexpr double YellowBlueFromLogRatio = 2.3;
// The severity is shown when its posterior spread is at most this (in severity units).
constexpr double SeverityShownUpTo = 0.1;

struct Weighed {
    Observer observer;
    double log = 0;
};

// log of the mean likelihood of the observers `picked` chooses.
double MeanLog(const std::vector<Weighed>& all,
               const std::function<bool(const Observer&)>& picked) {
    double top = -1e300;
    for (const Weighed& w : all) {
        if (picked(w.observer)) top = std::max(top, w.log);
    }
    double sum = 0;
    int count = 0;
    for (const Weighed& w : all) {
        if (!picked(w.observer)) continue;
        sum += std::exp(w.log - top);
        ++count;
    }
    return count == 0 ? -1e300 : top + std::log(sum / count);
}

std::vector<Weighed> WeighedObservers(const FollowUpMeasurements& measured,
                                      const FollowUpFindingInputs& inputs) {
    const std::vector<double> followUp = FollowUpLogLikelihoods(measured);
    const bool plates = inputs.plateLogs && !inputs.plateLogs->empty();
    std::vector<Weighed> all;
    for (std::size_t i = 0; i < AssessedObservers().size(); ++i) {
        all.push_back({AssessedObservers()[i],
                       followUp[i] + (plates ? PlateWeight * (*inputs.plateLogs)[i] : 0)});
    }
    return all;
}

std::vector<Weighed> WeighedObservers(const FollowUpFindingInputs& inputs) {
    FollowUpMeasurements measured;
    measured.protan = &inputs.protan->Posterior();
    measured.deutan = &inputs.deutan->Posterior();
    measured.tritan = &inputs.tritan->Posterior();
    measured.brightness = &inputs.brightness->Posterior();
    measured.tritanLogGamutLimit = inputs.tritan->LogGamutLimit();
    return WeighedObservers(measured, inputs);
}

ObserverType ObserverTypeOf(LikelyType type) {
    return type == LikelyType::Protan ? ObserverType::Protan : ObserverType::Deutan;
}

bool OfType(const Observer& o, LikelyType type) {
    if (type == LikelyType::Unclear) {
        return o.type == ObserverType::Protan || o.type == ObserverType::Deutan;
    }
    return o.type == ObserverTypeOf(type);
}

// The type the weighed observers point to, and by how much (natural log) the closest
// decision was made: the smallest distance of a log ratio from the limit it was judged by.
struct TypeDecision {
    LikelyType type = LikelyType::None;
    double margin = 0;
};

double TypeMeanLog(const std::vector<Weighed>& all, ObserverType type) {
    return MeanLog(all, [type](const Observer& o) { return o.type == type; });
}

TypeDecision TypeOf(const std::vector<Weighed>& all) {
    const double normal = TypeMeanLog(all, ObserverType::Normal);
    double best = -1e300;
    for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan, ObserverType::Tritan}) {
        for (LikelyExtent band :
             {LikelyExtent::Mild, LikelyExtent::Moderate, LikelyExtent::Strong}) {
            best = std::max(best, MeanLog(all, [&](const Observer& o) {
                                return o.type == type && ExtentOfSeverity(o.severityTenths) == band;
                            }));
        }
    }
    const double named = best - normal - DeficiencyNamedFromLogRatio;
    if (named < 0) return {LikelyType::None, -named};
    const double protan = TypeMeanLog(all, ObserverType::Protan);
    const double deutan = TypeMeanLog(all, ObserverType::Deutan);
    const double yellowBlue =
        TypeMeanLog(all, ObserverType::Tritan) - std::max(protan, deutan) - YellowBlueFromLogRatio;
    if (yellowBlue > 0) return {LikelyType::YellowBlue, std::min(named, yellowBlue)};
    const double apart = std::fabs(protan - deutan) - TypeNamedFromLogRatio;
    const double margin = std::min({named, -yellowBlue, std::fabs(apart)});
    if (apart < 0) return {LikelyType::Unclear, margin};
    return {protan > deutan ? LikelyType::Protan : LikelyType::Deutan, margin};
}

struct ExtentDecision {
    LikelyExtent extent = LikelyExtent::Strong;
    double margin = 1e300;  // over the next likeliest band
};

ExtentDecision ExtentOf(const std::vector<Weighed>& all, LikelyType type) {
    if (type == LikelyType::YellowBlue) return {};
    std::vector<std::pair<double, LikelyExtent>> bands;
    for (LikelyExtent band : {LikelyExtent::Mild, LikelyExtent::Moderate, LikelyExtent::Strong}) {
        bands.emplace_back(MeanLog(all,
                                   [&](const Observer& o) {
                                       return OfType(o, type) &&
                                              ExtentOfSeverity(o.severityTenths) == band;
                                   }),
                           band);
    }
    std::sort(bands.begin(), bands.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    return {bands[0].second, bands[0].first - bands[1].first};
}

// Posterior mean severity of the type, all its severities alike a priori; negative when its
// spread is too wide to show.
double SeverityOf(const std::vector<Weighed>& all, LikelyType type) {
    if (type != LikelyType::Protan && type != LikelyType::Deutan) return -1;
    double top = -1e300;
    for (const Weighed& w : all) {
        if (OfType(w.observer, type)) top = std::max(top, w.log);
    }
    double sum = 0, mean = 0, square = 0;
    for (const Weighed& w : all) {
        if (!OfType(w.observer, type)) continue;
        const double p = std::exp(w.log - top), s = w.observer.severityTenths / 10.0;
        sum += p;
        mean += p * s;
        square += p * s * s;
    }
    mean /= sum;
    const double spread = std::sqrt(std::max(0.0, square / sum - mean * mean));
    return spread <= SeverityShownUpTo ? mean : -1;
}

FollowUpThreshold ThresholdOf(FollowUpDirection direction, const ThresholdEstimator& estimator,
                              std::pair<double, double> normalRange) {
    const double limit = estimator.LogGamutLimit();
    FollowUpThreshold t;
    t.direction = direction;
    t.measured = 1e4 * std::exp(estimator.Posterior().Mean(limit));
    t.normalLow = 1e4 * std::exp(normalRange.first);
    t.normalHigh = 1e4 * std::exp(normalRange.second);
    t.atGamutLimit = estimator.Posterior().Mean(limit + 1) > limit;
    return t;
}

std::vector<FollowUpThreshold> ThresholdsOf(const FollowUpFindingInputs& inputs) {
    const ExpectedPattern normal = ExpectedPatternOf({ObserverType::Normal, 0});
    const double tritan = inputs.tritan->Posterior().Mean(inputs.tritan->LogGamutLimit());
    const double protan = inputs.protan->Posterior().Mean(inputs.protan->LogGamutLimit());
    return {
        ThresholdOf(FollowUpDirection::Protan, *inputs.protan,
                    NormalRangeOf(normal.protanOverTritan, tritan)),
        ThresholdOf(FollowUpDirection::Deutan, *inputs.deutan,
                    NormalRangeOf(normal.deutanOverTritan, tritan)),
        // The tritan threshold's normal range follows from the protan one.
        ThresholdOf(FollowUpDirection::Tritan, *inputs.tritan,
                    NormalRangeOf(-normal.protanOverTritan, protan)),
    };
}

}  // namespace

FollowUpFinding FindingOf(const FollowUpFindingInputs& inputs) {
    FollowUpFinding finding;
    finding.trials = inputs.trials;
    finding.thresholds = ThresholdsOf(inputs);
    if (inputs.missedCatches >= MissedCatchesUnreliable) {
        finding.type = LikelyType::Unreliable;
        return finding;
    }
    const std::vector<Weighed> all = WeighedObservers(inputs);
    finding.type = TypeOf(all).type;
    finding.measures =
        MeasuresOf({inputs.protan, inputs.deutan, inputs.tritan, inputs.brightness},
                   [&inputs](const FollowUpMeasurements& measured) {
                       return TypeOf(WeighedObservers(measured, inputs)).type == LikelyType::None;
                   });
    if (finding.type == LikelyType::None) return finding;
    finding.extent = ExtentOf(all, finding.type).extent;
    finding.severity = SeverityOf(all, finding.type);
    return finding;
}

bool FindingSettled(const FollowUpFindingInputs& inputs, double margin) {
    if (inputs.missedCatches >= MissedCatchesUnreliable) return true;
    const std::vector<Weighed> all = WeighedObservers(inputs);
    const TypeDecision type = TypeOf(all);
    if (type.margin < margin) return false;
    if (type.type == LikelyType::None) return true;
    return ExtentOf(all, type.type).margin >= margin;
}

std::vector<double> PlateLogLikelihoods(const Readings& readings) {
    if (readings.empty() || AssessReadings(readings).type == LikelyType::Unreliable) return {};
    std::vector<double> logs;
    for (const Observer& o : AssessedObservers()) logs.push_back(LogLikelihood(readings, o));
    return logs;
}

}  // namespace core
