/*
 * Works out how well two cut-offs on a single balance value could tell protans from deutans, by
 * simulating groups of users and reading tails and ranks off their balances. SortedBalances draws
 * each group once and keeps it sorted; Quantile and ShareBelow rely on that ascending order.
 * BalanceAloneBound first takes the strictest cut-offs over the chosen families and displays, then
 * scores one family on sRGB against them. TypingBoundTable repeats this for six columns at each
 * severity and formats the shares as text.
 */
#include "tests/tools/FollowUpTypingBound.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>
#include <tuple>

namespace plategen {

namespace {

// Users drawn per family, type, severity and display: enough that a 3 % tail rests on over a
// hundred of them.
constexpr int UsersPerGroup = 4000;

// Worked out once for each group: the table and the tests ask for the same ones many times.
const std::vector<double>& SortedBalances(ObserverFamily family, BrightnessJudgement judgement,
                                          core::ObserverType type, int tenths,
                                          DisplayModel display) {
    static std::map<
        std::tuple<ObserverFamily, BrightnessJudgement, core::ObserverType, int, DisplayModel>,
        std::vector<double>>
        known;
    static std::mutex guard;
    // Held through the drawing and sorting too, so no caller can see a half-filled list; callers
    // asking for other groups wait as well.
    const std::lock_guard<std::mutex> lock(guard);
    // A new key starts with an empty vector, which marks the group as not yet drawn. The reference
    // stays valid after the lock is released because std::map never moves its elements, and a
    // filled list is not changed again.
    std::vector<double>& balances = known[{family, judgement, type, tenths, display}];
    if (balances.empty()) {
        FollowUpSubject subject;
        subject.observer = {type, tenths};
        subject.display = display;
        subject.family = family;
        subject.brightness = judgement;
        balances = SeenBalances(subject, UsersPerGroup);
        std::sort(balances.begin(), balances.end());
    }
    return balances;
}

double Quantile(const std::vector<double>& sorted, double share) {
    // Rounds down to an index: of 4000 values, share 0.03 gives 119.97, hence index 119, with 119
    // values before it. The list must not be empty, since size() - 1 would wrap round.
    const auto at = static_cast<std::size_t>(share * static_cast<double>(sorted.size() - 1));
    return sorted[at];
}

double ShareBelow(const std::vector<double>& sorted, double cut) {
    // Values equal to the cut are not counted: for 1, 2, 2, 4 and a cut of 2 the share is 0.25.
    return static_cast<double>(std::lower_bound(sorted.begin(), sorted.end(), cut) -
                               sorted.begin()) /
           static_cast<double>(sorted.size());
}

}  // namespace

TypingBound BalanceAloneBound(ObserverFamily family, int tenths,
                              const std::vector<DisplayModel>& displays, bool bothFamilies,
                              BrightnessJudgement judgement) {
    std::vector<ObserverFamily> kept{family};
    if (bothFamilies) {
        kept.push_back(family == ObserverFamily::Modelled ? ObserverFamily::Calibrated
                                                          : ObserverFamily::Modelled);
    }
    // A protan sees the red patch darker than a deutan does: protan below one cut-off, deutan
    // above another. Each is as far toward the other type as MostTypedWrong of that type on its
    // worst display allows.
    double protanBelow = 1e9, deutanAbove = -1e9;
    for (ObserverFamily users : kept) {
        for (DisplayModel display : displays) {
            // The lowest deutan tail wins, so a further display or family can only lower this
            // cut-off, just as it can only raise deutanAbove.
            protanBelow = std::min(
                protanBelow, Quantile(SortedBalances(users, judgement, core::ObserverType::Deutan,
                                                     tenths, display),
                                      MostTypedWrong));
            deutanAbove = std::max(
                deutanAbove, Quantile(SortedBalances(users, judgement, core::ObserverType::Protan,
                                                     tenths, display),
                                      1 - MostTypedWrong));
        }
    }
    TypingBound bound;
    // The displays and the other family shape only the cut-offs; the users scored are those of
    // `family` on sRGB.
    bound.protanRight = ShareBelow(
        SortedBalances(family, judgement, core::ObserverType::Protan, tenths, DisplayModel::Srgb),
        protanBelow);
    // The complement counts balances at or above the cut-off, so a tie counts as right here but
    // not for protans.
    bound.deutanRight = 1 - ShareBelow(SortedBalances(family, judgement, core::ObserverType::Deutan,
                                                      tenths, DisplayModel::Srgb),
                                       deutanAbove);
    return bound;
}

std::string TypingBoundTable() {
    // A row's name takes 20 characters, each pair of shares 16.
    std::string table =
        "typed right on sRGB   modelled users                                  calibrated users\n"
        "(none more than 3 %   sRGB alone      every display   both families   sRGB alone      "
        "every display   by luminance\n"
        " typed wrong)        ";
    // One pair for each of the six cells calls in a row below; the two must stay in step.
    for (int pair = 0; pair < 6; ++pair) table += "  protan  deutan";
    table += "\n";
    const std::vector<DisplayModel> srgb{DisplayModel::Srgb};
    const auto cells = [](const TypingBound& bound) {
        char cell[32];
        std::snprintf(cell, sizeof cell, "  %5.1f%%  %5.1f%%", 100 * bound.protanRight,
                      100 * bound.deutanRight);
        return std::string(cell);
    };
    // Counted in whole tenths, which also serve as an exact key for the stored groups; only the
    // printed name divides, 7 becoming 0.7.
    for (int tenths = 2; tenths <= 7; ++tenths) {
        char name[32];
        std::snprintf(name, sizeof name, "severity %.1f        ", tenths / 10.0);
        table += name;
        table += cells(BalanceAloneBound(ObserverFamily::Modelled, tenths, srgb));
        table += cells(BalanceAloneBound(ObserverFamily::Modelled, tenths, AllDisplayModels()));
        table +=
            cells(BalanceAloneBound(ObserverFamily::Modelled, tenths, AllDisplayModels(), true));
        table += cells(BalanceAloneBound(ObserverFamily::Calibrated, tenths, srgb));
        table += cells(BalanceAloneBound(ObserverFamily::Calibrated, tenths, AllDisplayModels()));
        table += cells(BalanceAloneBound(ObserverFamily::Calibrated, tenths, AllDisplayModels(),
                                         false, BrightnessJudgement::ByLuminance));
        table += "\n";
    }
    return table;
}

}  // namespace plategen
