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

// The likeliest band by its single likeliest severity, and its margin over any other band's.
Decided<LikelyExtent> BySingleSeverity(const std::array<double, ExtentCount>& best) {
    LikelyExtent likeliest = DeficiencyExtents[0];  // the first of equally likely bands
    for (LikelyExtent extent : DeficiencyExtents) {
        if (best[static_cast<int>(extent)] > best[static_cast<int>(likeliest)]) likeliest = extent;
    }
    double next = -INFINITY;
    for (LikelyExtent extent : DeficiencyExtents) {
        if (extent != likeliest) next = std::max(next, best[static_cast<int>(extent)]);
    }
    return {likeliest, best[static_cast<int>(likeliest)] - next};
}

}  // namespace

Decided<LikelyExtent> LikeliestExtent(const ObserverLogs& logs, const WeighingRule& rule,
                                      LikelyType type) {
    if (rule.extentBySingleSeverity) {
        std::array<double, ExtentCount> best;
        best.fill(-INFINITY);
        for (LikelyExtent extent : DeficiencyExtents) {
            const int e = static_cast<int>(extent);
            for (std::size_t k : ObserverGroups(rule)[static_cast<int>(type)][e]) {
                best[e] = std::max(best[e], logs[k]);
            }
        }
        return BySingleSeverity(best);
    }
    std::array<std::pair<double, LikelyExtent>, DeficiencyExtents.size()> bands;
    for (std::size_t i = 0; i < DeficiencyExtents.size(); ++i) {
        bands[i] = {GroupLogLikelihood(logs, rule, type, DeficiencyExtents[i]),
                    DeficiencyExtents[i]};
    }
    std::sort(bands.begin(), bands.end(),
              [](const auto& a, const auto& b) { return a.first > b.first; });
    return {bands[0].second, bands[0].first - bands[1].first};
}

}  // namespace core
