#include "core/FollowUpDecision.h"

#include <algorithm>
#include <cmath>

#include "core/AssessmentModel.h"
#include "core/FollowUpMeasures.h"
#include "core/FollowUpModel.h"

namespace core {

namespace {

// The plates' log-likelihood counts at this share. Their model takes the screen for sRGB and
// each plate for independent evidence; on other screens what a plate shows differs
// (tests/core/DisplayVisibilityTables.cpp), and the follow-up's measurements, which depend on
// the pattern alone, are the sturdier of the two.
constexpr double PlateWeight = 0.5;
// How the follow-up's measurements, with the plates' readings, name a deficiency, its type and
// its extent (natural logs of likelihood ratios).
constexpr WeighingRule FollowUpWeighing{
    // Some type and extent band ten times likelier than normal vision.
    .deficiency = 2.3,
    // Yellow-blue when the tritanope is ten times likelier than either red-green type.
    .yellowBlueType = 2.3,
    // Protan or deutan when two and a half times likelier than the other, all severities
    // weighed alike (by the follow-up's own measurements: TypeOf); otherwise the type is unclear.
    // The brightness balance of mild weaknesses differs from normal by little more than normal
    // eyes differ among themselves.
    .redGreenApart = 0.9,
    // A red-green type need only not be yellow-blue: the tritan threshold tells them apart.
    .redGreenOverYellowBlue = -INFINITY,
    // The thresholds' pattern at 0.1 differs from normal vision's as it does for its type.
    .slightestFoundNone = false,
};
// Protan or deutan is named only when the follow-up's own measurements still name it with the
// brightness balance moved by normal eyes' own spread of it toward the other type. Below about
// 0.7 the type rests on the balance alone, and a mild weakness's balance lies little more than
// that spread from normal: where a user's own balance or the display's primaries (a narrow
// gamut mixes a little of the others into each) lean toward the other type, the finding says
// unclear rather than naming the wrong one. A higher limit for the type alone does not do it:
// it gives up as many right types and still names the wrong one on narrow-gamut panels
// (docs/follow-up.md).
constexpr double TypeHoldsWithBalanceMoved = BrightnessSpread;
// The severity is shown when its posterior spread is at most this (in severity units).
constexpr double SeverityShownUpTo = 0.1;

// The observers weighed by the follow-up's measurements and the plates' readings together
// (`all`), and by the follow-up's measurements alone (`own`).
struct WeighedLogs {
    ObserverLogs all, own;
    FollowUpMeasurements measured;
};

WeighedLogs WeighedObservers(const FollowUpMeasurements& measured,
                             const FollowUpEvidence& evidence) {
    WeighedLogs logs{FollowUpLogLikelihoods(measured), {}, measured};
    logs.own = logs.all;
    if (evidence.plateLogs && !evidence.plateLogs->empty()) {
        for (std::size_t i = 0; i < logs.all.size(); ++i)
            logs.all[i] += PlateWeight * (*evidence.plateLogs)[i];
    }
    return logs;
}

WeighedLogs WeighedObservers(const FollowUpEvidence& evidence) {
    const FollowUpMeasurements measured =
        MeasurementsOf({evidence.protan, evidence.deutan, evidence.tritan, evidence.brightness});
    return WeighedObservers(measured, evidence);
}

// Protan or deutan as the follow-up's own measurements name it, and name it still with the
// brightness balance moved toward the other type (TypeHoldsWithBalanceMoved); otherwise unclear.
Decided<LikelyType> RobustRedGreenType(const WeighedLogs& logs) {
    const Decided<LikelyType> own = ClearType(logs.own, FollowUpWeighing);
    if (own.value != LikelyType::Protan && own.value != LikelyType::Deutan) {
        return {LikelyType::Unclear, own.margin};
    }
    // A protan's balance is positive (red looks darker): moved toward deutan, it falls.
    FollowUpMeasurements moved = logs.measured;
    moved.brightnessMoved =
        own.value == LikelyType::Protan ? -TypeHoldsWithBalanceMoved : TypeHoldsWithBalanceMoved;
    const Decided<LikelyType> still = ClearType(FollowUpLogLikelihoods(moved), FollowUpWeighing);
    const double margin = std::min(own.margin, still.margin);
    return {still.value == own.value ? own.value : LikelyType::Unclear, margin};
}

// A deficiency and yellow-blue as the measurements and the plates' readings together say; protan
// or deutan as the follow-up's own measurements say. The plates take no part in that choice:
// their model takes the screen for sRGB, and on a narrow-gamut panel a protan 0.3's readings
// point to deutan (docs/follow-up.md).
Decided<LikelyType> TypeOf(const WeighedLogs& logs) {
    const Decided<bool> deficiency = DeficiencyFound(logs.all, FollowUpWeighing);
    if (!deficiency.value) return {LikelyType::None, deficiency.margin};
    const Decided<LikelyType> together = ClearType(logs.all, FollowUpWeighing);
    if (together.value == LikelyType::YellowBlue) {
        return {together.value, std::min(deficiency.margin, together.margin)};
    }
    const double notYellowBlue =
        std::max(GroupLogLikelihood(logs.all, FollowUpWeighing, LikelyType::Protan),
                 GroupLogLikelihood(logs.all, FollowUpWeighing, LikelyType::Deutan)) -
        GroupLogLikelihood(logs.all, FollowUpWeighing, LikelyType::YellowBlue) +
        FollowUpWeighing.yellowBlueType;
    const Decided<LikelyType> own = RobustRedGreenType(logs);
    return {own.value, std::min({deficiency.margin, notYellowBlue, own.margin})};
}

// Whether the observer is of the type, whatever his severity.
bool OfType(const Observer& observer, LikelyType type) {
    const std::optional<ConfusionLine> line = ConfusionLineOf(observer.type);
    return line && LikelyTypeOf(*line) == type;
}

// Posterior mean severity of the type, all its severities alike a priori; negative when its
// spread is too wide to show.
double SeverityOf(const ObserverLogs& logs, LikelyType type) {
    if (type != LikelyType::Protan && type != LikelyType::Deutan) return -1;
    const std::vector<Observer>& observers = AssessedObservers();
    double top = -INFINITY;
    for (std::size_t k = 0; k < observers.size(); ++k) {
        if (OfType(observers[k], type)) top = std::max(top, logs[k]);
    }
    double sum = 0, mean = 0, square = 0;
    for (std::size_t k = 0; k < observers.size(); ++k) {
        if (!OfType(observers[k], type)) continue;
        const double p = std::exp(logs[k] - top), s = observers[k].severityTenths / 10.0;
        sum += p;
        mean += p * s;
        square += p * s * s;
    }
    mean /= sum;
    const double spread = std::sqrt(std::max(0.0, square / sum - mean * mean));
    return spread <= SeverityShownUpTo ? mean : -1;
}

FollowUpThreshold ThresholdOf(ConfusionLine direction, const ThresholdEstimator& estimator,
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

std::vector<FollowUpThreshold> ThresholdsOf(const FollowUpEvidence& evidence) {
    const ExpectedPattern normal = ExpectedPatternOf({ObserverType::Normal, 0});
    const double tritan = evidence.tritan->Posterior().Mean(evidence.tritan->LogGamutLimit());
    const double protan = evidence.protan->Posterior().Mean(evidence.protan->LogGamutLimit());
    return {
        ThresholdOf(ConfusionLine::Protan, *evidence.protan,
                    NormalThresholdRange(normal.protanOverTritan, tritan)),
        ThresholdOf(ConfusionLine::Deutan, *evidence.deutan,
                    NormalThresholdRange(normal.deutanOverTritan, tritan)),
        // The tritan threshold's normal range follows from the protan one.
        ThresholdOf(ConfusionLine::Tritan, *evidence.tritan,
                    NormalThresholdRange(-normal.protanOverTritan, protan)),
    };
}

}  // namespace

FollowUpFinding DecideFinding(const FollowUpEvidence& evidence) {
    FollowUpFinding finding;
    finding.trials = evidence.trials;
    finding.thresholds = ThresholdsOf(evidence);
    if (evidence.missedCatches >= MissedCatchesUnreliable) {
        finding.type = LikelyType::Unreliable;
        return finding;
    }
    const WeighedLogs logs = WeighedObservers(evidence);
    finding.type = TypeOf(logs).value;
    finding.measures = MeasuresOf(
        {evidence.protan, evidence.deutan, evidence.tritan, evidence.brightness},
        [&evidence](const FollowUpMeasurements& measured) {
            return TypeOf(WeighedObservers(measured, evidence)).value == LikelyType::None;
        });
    if (finding.type == LikelyType::None) return finding;
    finding.extent = LikeliestExtent(logs.all, FollowUpWeighing, finding.type).value;
    finding.severity = SeverityOf(logs.all, finding.type);
    return finding;
}

bool FindingSettled(const FollowUpEvidence& evidence, double margin) {
    if (evidence.missedCatches >= MissedCatchesUnreliable) return true;
    const WeighedLogs logs = WeighedObservers(evidence);
    const Decided<LikelyType> type = TypeOf(logs);
    if (type.margin < margin) return false;
    if (type.value == LikelyType::None) return true;
    return LikeliestExtent(logs.all, FollowUpWeighing, type.value).margin >= margin;
}

ObserverLogs PlateLogLikelihoods(const Readings& readings) {
    if (readings.empty() || AssessReadings(readings).type == LikelyType::Unreliable) return {};
    ObserverLogs logs;
    for (const Observer& o : AssessedObservers()) logs.push_back(LogLikelihood(readings, o));
    return logs;
}

}  // namespace core
