#include "core/ObserverWeighing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "core/AssessmentModel.h"

namespace core {

namespace {

constexpr std::array<LikelyType, 3> DeficiencyTypes{LikelyType::Protan, LikelyType::Deutan,
                                                    LikelyType::YellowBlue};
constexpr std::array<LikelyExtent, 3> DeficiencyExtents{LikelyExtent::Mild, LikelyExtent::Moderate,
                                                        LikelyExtent::Strong};

constexpr int TypeCount = static_cast<int>(LikelyType::Unreliable) + 1;
constexpr int ExtentCount = static_cast<int>(LikelyExtent::Strong) + 1;
constexpr int AnyExtent = ExtentCount;

// The type an observer stands for under the rule.
LikelyType TypeUnder(const Observer& observer, const WeighingRule& rule) {
    if (rule.slightestFoundNone) return LikelyTypeOf(observer);
    const std::optional<ConfusionLine> line = ConfusionLineOf(observer.type);
    return line ? LikelyTypeOf(*line) : LikelyType::None;
}

bool InGroup(LikelyType own, LikelyType type) {
    if (type == LikelyType::Unclear) return own == LikelyType::Protan || own == LikelyType::Deutan;
    return own == type;
}

// The places in AssessedObservers() of each group GroupLogLikelihood weighs, by type and extent
// (AnyExtent: every extent), worked out once for each way of counting the slightest anomalies:
// the plates' assessment asks for them many times.
using Group = std::vector<std::size_t>;
using Groups = std::array<std::array<Group, ExtentCount + 1>, TypeCount>;

Groups GroupsUnder(const WeighingRule& rule) {
    Groups all;
    const std::vector<Observer>& observers = AssessedObservers();
    for (std::size_t k = 0; k < observers.size(); ++k) {
        const int extent = static_cast<int>(ExtentOfSeverity(observers[k].severityTenths));
        const LikelyType own = TypeUnder(observers[k], rule);
        for (int type = 0; type < TypeCount; ++type) {
            if (!InGroup(own, static_cast<LikelyType>(type))) continue;
            all[type][extent].push_back(k);
            all[type][AnyExtent].push_back(k);
        }
    }
    return all;
}

const Groups& ObserverGroups(const WeighingRule& rule) {
    static const Groups slightestNone = GroupsUnder({.slightestFoundNone = true});
    static const Groups slightestTyped = GroupsUnder({.slightestFoundNone = false});
    return rule.slightestFoundNone ? slightestNone : slightestTyped;
}

double LogMeanExpOf(const ObserverLogs& logs, const Group& group) {
    double top = -INFINITY;
    for (std::size_t k : group) top = std::max(top, logs[k]);
    if (top == -INFINITY) return -INFINITY;
    double sum = 0;
    for (std::size_t k : group) sum += std::exp(logs[k] - top);
    return top + std::log(sum / static_cast<double>(group.size()));
}

}  // namespace

std::optional<ConfusionLine> ConfusionLineOf(ObserverType type) {
    switch (type) {
        case ObserverType::Protan:
            return ConfusionLine::Protan;
        case ObserverType::Deutan:
            return ConfusionLine::Deutan;
        case ObserverType::Tritan:
            return ConfusionLine::Tritan;
        case ObserverType::Normal:
            break;
    }
    return std::nullopt;
}

LikelyType LikelyTypeOf(ConfusionLine line) {
    switch (line) {
        case ConfusionLine::Protan:
            return LikelyType::Protan;
        case ConfusionLine::Deutan:
            return LikelyType::Deutan;
        case ConfusionLine::Tritan:
            break;
    }
    return LikelyType::YellowBlue;
}

LikelyType LikelyTypeOf(const Observer& observer) {
    const std::optional<ConfusionLine> line = ConfusionLineOf(observer.type);
    if (!line || ExtentOfSeverity(observer.severityTenths) == LikelyExtent::NoneFound) {
        return LikelyType::None;
    }
    return LikelyTypeOf(*line);
}

double LogMeanExp(const std::vector<double>& logs) {
    Group all(logs.size());
    for (std::size_t k = 0; k < all.size(); ++k) all[k] = k;
    return LogMeanExpOf(logs, all);
}

double GroupLogLikelihood(const ObserverLogs& logs, const WeighingRule& rule, LikelyType type,
                          std::optional<LikelyExtent> extent) {
    const int column = extent ? static_cast<int>(*extent) : AnyExtent;
    return LogMeanExpOf(logs, ObserverGroups(rule)[static_cast<int>(type)][column]);
}

Decided<bool> DeficiencyFound(const ObserverLogs& logs, const WeighingRule& rule) {
    double best = -INFINITY;
    for (LikelyType type : DeficiencyTypes) {
        for (LikelyExtent extent : DeficiencyExtents) {
            best = std::max(best, GroupLogLikelihood(logs, rule, type, extent));
        }
    }
    const double over = best - GroupLogLikelihood(logs, rule, LikelyType::None) - rule.deficiency;
    return {over >= 0, std::fabs(over)};
}

Decided<LikelyType> ClearType(const ObserverLogs& logs, const WeighingRule& rule) {
    const double protan = GroupLogLikelihood(logs, rule, LikelyType::Protan);
    const double deutan = GroupLogLikelihood(logs, rule, LikelyType::Deutan);
    const double yellowBlue = GroupLogLikelihood(logs, rule, LikelyType::YellowBlue);
    const double redGreen = std::max(protan, deutan);
    const double named = yellowBlue - redGreen - rule.yellowBlueType;
    if (named >= 0) return {LikelyType::YellowBlue, named};
    const double apart = std::fabs(protan - deutan) - rule.redGreenApart;
    const double over = redGreen - yellowBlue - rule.redGreenOverYellowBlue;
    const double margin = std::min({-named, std::fabs(apart), std::fabs(over)});
    if (apart < 0 || over < 0) return {LikelyType::Unclear, margin};
    return {protan > deutan ? LikelyType::Protan : LikelyType::Deutan, margin};
}

namespace {

// How much a band's mean weighs in its score (BandScore) against its likeliest severity's share.
// At 0.7 the plates still give protans and deutans of 0.6 "moderate" as often as
// tests/core/AssessmentTest.cpp asks (80.1 % and 72.5 %; at 0.75 deutans fall to 70.9 %), and
// the follow-up's modelled protans and deutans of 0.6 get it more often than under the band mean
// alone (93.2 % and 92.6 %, were 91.5 % and 91.6 %); at 0.6 and below the follow-up's calibrated
// protans of 0.8 fall short of the strong band's share the simulation holds, and more rows need
// longer runs (docs/follow-up.md).
constexpr double BandMeanWeight = 0.7;

// A band's score (natural log): the weighted geometric mean of the mean likelihood of its
// severities and of its likeliest severity's share of that mean (its likelihood over the band's
// count). Where what was seen tells the band's severities apart sharply, as the follow-up's
// measurements do, one severity carries the mean, the two agree and the score is the band's
// mean. Where it is flat across a band, as the plates' readings are from 0.7 to 1.0, the best
// severity's share stays a quarter of the mean: a wide band of alike severities then does not
// outweigh a narrower band whose best severity fits better, as the bare mean lets it at the
// moderate band's edge (0.6), where the plates' readings lean toward 0.7.
double BandScore(const ObserverLogs& logs, const std::vector<std::size_t>& band) {
    if (band.empty()) return -INFINITY;
    double best = -INFINITY;
    for (std::size_t k : band) best = std::max(best, logs[k]);
    const double bestShare = best - std::log(static_cast<double>(band.size()));
    return BandMeanWeight * LogMeanExpOf(logs, band) + (1 - BandMeanWeight) * bestShare;
}

}  // namespace

Decided<LikelyExtent> LikeliestExtent(const ObserverLogs& logs, const WeighingRule& rule,
                                      LikelyType type) {
    std::array<std::pair<double, LikelyExtent>, DeficiencyExtents.size()> bands;
    for (std::size_t i = 0; i < DeficiencyExtents.size(); ++i) {
        const int e = static_cast<int>(DeficiencyExtents[i]);
        bands[i] = {BandScore(logs, ObserverGroups(rule)[static_cast<int>(type)][e]),
                    DeficiencyExtents[i]};
    }
    // The first of equally likely bands, the mildest, stands.
    std::stable_sort(bands.begin(), bands.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return {bands[0].second, bands[0].first - bands[1].first};
}

}  // namespace core
