#pragma once

#include <string>
#include <vector>

#include "core/FollowUp.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"

// What the online test page's follow-up screen says around the core's trials and finding: its
// instructions, the captions and accessible names of its answers, its progress and the words of
// its chart, by their keys (TextKeys.h) in the page's text table. Handed to the page's script by
// the follow-up's program (FollowUpPage) in the page's language.
namespace web {

// The four sides of a ring's gap in the order of core::GapSide, with the keys of each side's
// button's caption and accessible name.
struct GapSide {
    core::GapSide answer;
    GapSideKeys keys;
};
constexpr GapSide GapSides[] = {
    {core::GapSide::Up, GapUpKeys},
    {core::GapSide::Right, GapRightKeys},
    {core::GapSide::Down, GapDownKeys},
    {core::GapSide::Left, GapLeftKeys},
};
std::string GapSideCaption(const GapSide& side, const TextTable& texts);
std::string GapSideName(const GapSide& side, const TextTable& texts);

struct PatchText {
    core::BrightnessPatch answer;
    std::string caption;
    core::GapSide side;  // where it lies, as a gap's side: left, up, ...
};
// A brightness trial's two patches, named by where they lie (side by side or one above the
// other), in reading order. The page offers them as its buttons; the page tests name the patch
// a simulated observer chose by the same words.
std::vector<PatchText> PatchesOf(const core::FollowUpTrial& trial, const TextTable& texts);

// "第 7 题（最多 90 题，可能提前结束）"
std::string FollowUpProgressText(int trialNumber, const TextTable& texts);

// The result's chart of the measures the finding rests on (core/FollowUpMeasures.h), and the
// same in words, a line a measure: the red and green directions, the brightness balance, then
// the blue-yellow reference.
enum class MeasureRow { Protan, Deutan, Brightness, Reference };
inline constexpr MeasureRow MeasureRows[] = {MeasureRow::Protan, MeasureRow::Deutan,
                                             MeasureRow::Brightness, MeasureRow::Reference};
// "红色方向", "Brightness of red", ...
std::string MeasureName(MeasureRow row, const TextTable& texts);
// The row's measure; for the reference, none (its words say what it is).
const core::FollowUpMeasure* MeasureOf(MeasureRow row, const core::FollowUpMeasures& measures);
// One row in words, e.g. "绿色方向：需要正常眼睛的 2.4 倍，正常范围 0.1–8.5 倍".
std::string MeasureText(MeasureRow row, const core::FollowUpMeasures& measures,
                        const TextTable& texts);
// A multiple as the page writes it: two significant digits, at most two decimals.
std::string MultipleText(double multiple);

}  // namespace web
