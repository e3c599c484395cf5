#pragma once

#include <optional>
#include <vector>

#include "core/Assessment.h"
#include "core/ConfusionLine.h"
#include "core/ReadingModel.h"

// How the plates' assessment and the follow-up's finding weigh the observers the assessment
// models (AssessedObservers, core/AssessmentModel.h) against one another: from the
// log-likelihood of what was seen for each, whether a deficiency is found, its type and its
// extent. A deficiency and its type are weighed over groups of observers all alike (a type
// within one extent band, a type over all its severities), so that a type is not named for one
// severity that happens to fit; the extent by one measure for both (LikeliestExtent). The two
// callers differ only in their limits and in how they count the slightest anomalies
// (WeighingRule).

namespace core {

// The log-likelihood of what was seen (readings, measurements or both) for each of
// AssessedObservers(), in its order.
using ObserverLogs = std::vector<double>;

// The likely type an observer stands for: None for normal vision and for an anomaly too slight
// for any band (ExtentOfSeverity), otherwise the type of his confusion line.
LikelyType LikelyTypeOf(const Observer& observer);
// The confusion line of an observer's type; none for normal vision.
std::optional<ConfusionLine> ConfusionLineOf(ObserverType type);
LikelyType LikelyTypeOf(ConfusionLine line);

// Log of the mean of the likelihoods whose logs are given; −∞ for none.
double LogMeanExp(const std::vector<double>& logs);

// How a decision weighs: its limits (natural logs of likelihood ratios) and whom it weighs
// together.
struct WeighingRule {
    // Some type and band against the "none found" band.
    double deficiency = 0;
    // Yellow-blue against either red-green type.
    double yellowBlueType = 0;
    // Protan against deutan, or the other way round, all severities weighed alike.
    double redGreenApart = 0;
    // The named red-green type against yellow-blue; −∞ when it need only not be yellow-blue.
    double redGreenOverYellowBlue = 0;
    // Whether the slightest anomalies, too slight for any band, stand for "none found" beside
    // normal vision, or for their types (LikelyTypeOf gives None for them).
    bool slightestFoundNone = true;
};

// Log of the mean likelihood of the observers of `type` under the rule, each weighed alike, and
// of those in band `extent` only when one is given. Unclear stands for every red-green observer.
// −∞ when the group is empty.
double GroupLogLikelihood(const ObserverLogs& logs, const WeighingRule& rule, LikelyType type,
                          std::optional<LikelyExtent> extent = std::nullopt);

// A decision and how clearly it was made: the distance (natural log) of the closest log ratio
// it was judged by from its limit.
template <typename Value>
struct Decided {
    Value value{};
    double margin = 0;
};

// Whether some type and extent band explains what was seen better than the "none found" band
// by rule.deficiency.
Decided<bool> DeficiencyFound(const ObserverLogs& logs, const WeighingRule& rule);

// Yellow-blue when it explains what was seen better than either red-green type by its limit;
// otherwise the red-green type that explains it better than the other (and than yellow-blue)
// by theirs; otherwise Unclear.
Decided<LikelyType> ClearType(const ObserverLogs& logs, const WeighingRule& rule);

// The extent band of `type` (of either red-green type when Unclear) that explains what was seen
// best: each band scored by the mean likelihood of its severities blended with its likeliest
// severity's share of it (core/ObserverWeighing.cpp says why); the margin is the best band's
// score over the next one's.
Decided<LikelyExtent> LikeliestExtent(const ObserverLogs& logs, const WeighingRule& rule,
                                      LikelyType type);

}  // namespace core
