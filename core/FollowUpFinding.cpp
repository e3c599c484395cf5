#include "core/FollowUpFinding.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "core/AssessmentModel.h"
#include "core/FollowUpModel.h"

namespace core {

namespace {

// A deficiency is named only when the measurements are this many times likelier (natural log)
// under some type and extent band than under normal vision.
constexpr double DeficiencyNamedFromLogRatio = 2.3;  // ten to one
// Protan or deutan is named only when it is this many times likelier than the other, all
// severities weighed alike; otherwise the type is unclear.
constexpr double TypeNamedFromLogRatio = 2.3;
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

bool Usable(const std::vector<std::string>* readings) {
    return readings && !readings->empty() &&
           AssessReadings(*readings).type != LikelyType::Unreliable;
}

std::vector<Weighed> WeighedObservers(const FollowUpFindingInputs& inputs) {
    FollowUpMeasurements measured;
    measured.protan = &inputs.protan->Posterior();
    measured.deutan = &inputs.deutan->Posterior();
    measured.tritan = &inputs.tritan->Posterior();
    measured.brightness = &inputs.brightness->Posterior();
    measured.tritanLogGamutLimit = inputs.tritan->LogGamutLimit();
    const std::vector<double> followUp = FollowUpLogLikelihoods(measured);
    const bool plates = Usable(inputs.plateReadings);
    std::vector<Weighed> all;
    for (std::size_t i = 0; i < AssessedObservers().size(); ++i) {
        const Observer& o = AssessedObservers()[i];
        all.push_back({o, followUp[i] + (plates ? LogLikelihood(*inputs.plateReadings, o) : 0.0)});
    }
    return all;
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

LikelyType TypeOf(const std::vector<Weighed>& all) {
    const double normal =
        MeanLog(all, [](const Observer& o) { return o.type == ObserverType::Normal; });
    double best = -1e300;
    for (ObserverType type : {ObserverType::Protan, ObserverType::Deutan, ObserverType::Tritan}) {
        for (LikelyExtent band :
             {LikelyExtent::Mild, LikelyExtent::Moderate, LikelyExtent::Strong}) {
            best = std::max(best, MeanLog(all, [&](const Observer& o) {
                                return o.type == type && ExtentOfSeverity(o.severityTenths) == band;
                            }));
        }
    }
    if (best < normal + DeficiencyNamedFromLogRatio) return LikelyType::None;
    const double protan =
        MeanLog(all, [](const Observer& o) { return o.type == ObserverType::Protan; });
    const double deutan =
        MeanLog(all, [](const Observer& o) { return o.type == ObserverType::Deutan; });
    const double tritan =
        MeanLog(all, [](const Observer& o) { return o.type == ObserverType::Tritan; });
    if (tritan > std::max(protan, deutan) + YellowBlueFromLogRatio) return LikelyType::YellowBlue;
    if (protan > deutan + TypeNamedFromLogRatio) return LikelyType::Protan;
    if (deutan > protan + TypeNamedFromLogRatio) return LikelyType::Deutan;
    return LikelyType::Unclear;
}

LikelyExtent ExtentOf(const std::vector<Weighed>& all, LikelyType type) {
    if (type == LikelyType::YellowBlue) return LikelyExtent::Strong;
    LikelyExtent extent = LikelyExtent::Mild;
    double best = -1e300;
    for (LikelyExtent band : {LikelyExtent::Mild, LikelyExtent::Moderate, LikelyExtent::Strong}) {
        const double log = MeanLog(all, [&](const Observer& o) {
            return OfType(o, type) && ExtentOfSeverity(o.severityTenths) == band;
        });
        if (log > best) {
            best = log;
            extent = band;
        }
    }
    return extent;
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
    finding.type = TypeOf(all);
    if (finding.type == LikelyType::None) return finding;
    finding.extent = ExtentOf(all, finding.type);
    finding.severity = SeverityOf(all, finding.type);
    return finding;
}

}  // namespace core
