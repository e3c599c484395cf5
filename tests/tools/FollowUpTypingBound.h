#pragma once

#include <string>
#include <vector>

#include "tests/tools/FollowUpSimulation.h"

// How far the brightness balance alone could type a mild or moderate red-green weakness, were it
// measured without error: the best the follow-up could do there, since below about 0.7 its
// thresholds tell protans and deutans apart by little. docs/follow-up.md shows the table.

namespace plategen {

// The share of one type a typing rule may name as the other, on any display.
inline constexpr double MostTypedWrong = 0.03;

// The shares of protans and of deutans of one severity in `family` that a rule reading nothing
// but each user's true balance types right on sRGB, at the cut-offs that type no more than
// MostTypedWrong of either type wrong on any of `displays` (sRGB among them), for the users of
// `family` and, when `bothFamilies`, of the other family too (one rule serves both), every user
// judging brightness as `judgement` says (ByLuminance: as flicker photometry would measure
// it). Each type's share is bounded by its own cut-off: where the two cross, no user need be
// unclear.
struct TypingBound {
    double protanRight = 0;
    double deutanRight = 0;
};
TypingBound BalanceAloneBound(ObserverFamily family, int tenths,
                              const std::vector<DisplayModel>& displays, bool bothFamilies = false,
                              BrightnessJudgement judgement = BrightnessJudgement::Seen);

// The bound at severities 0.2 to 0.7: for each family on sRGB alone and on every display, for
// the modelled users at cut-offs that keep both families within MostTypedWrong, and for the
// calibrated users on every display had their balance been measured by luminance alone.
std::string TypingBoundTable();

}  // namespace plategen
