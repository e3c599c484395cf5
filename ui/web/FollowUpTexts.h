#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/FollowUp.h"

// What the online test page's follow-up screen says around the core's trials and finding: its
// instructions, the captions and accessible names of its answers, its progress and the words of
// its chart. Handed to the page's script by the program (FollowUpPage), which the page has
// started by the time the follow-up is offered.
namespace web {

constexpr std::string_view FollowUpHeading = "补充测试";
constexpr std::string_view RingInstruction =
    "圆环的缺口朝哪边？点按那一边的按钮，或按方向键。看不出圆环时，点「看不清」。";
constexpr std::string_view BrightnessInstruction =
    "两块颜色中，哪一块看起来更亮？点按那一块，或点按下面的按钮，也可以按方向键。";
constexpr std::string_view CannotSeeCaption = "看不清";
constexpr std::string_view RingPictureName = "点组成的圆环，有一处缺口";
constexpr std::string_view BrightnessPictureName = "两块颜色";

// The four sides of a ring's gap in the order of core::GapUp to core::GapLeft.
struct GapSideText {
    int answer;
    std::string_view caption;
    std::string_view accessibleName;
};
constexpr GapSideText GapSides[] = {
    {core::GapUp, "上", "缺口朝上"},
    {core::GapRight, "右", "缺口朝右"},
    {core::GapDown, "下", "缺口朝下"},
    {core::GapLeft, "左", "缺口朝左"},
};

// A brightness trial's patch by where it lies in the picture.
constexpr std::string_view LeftPatchCaption = "左边的更亮";
constexpr std::string_view RightPatchCaption = "右边的更亮";
constexpr std::string_view UpperPatchCaption = "上边的更亮";
constexpr std::string_view LowerPatchCaption = "下边的更亮";

struct PatchText {
    int answer;  // core::RedPatch or core::GreenPatch
    std::string_view caption;
    int side;  // where it lies, as a gap's side: core::GapLeft, core::GapUp, ...
};
// A brightness trial's two patches, named by where they lie (side by side or one above the
// other), in reading order. The page offers them as its buttons; the page tests name the patch
// a simulated observer chose by the same words.
std::vector<PatchText> PatchesOf(const core::FollowUpTrial& trial);

// "第 7 题（最多 90 题，可能提前结束）"
std::string FollowUpProgressText(int trialNumber);

// The result's chart of the thresholds and its text alternative.
constexpr std::string_view ThresholdChartTitle = "各方向需要多大的颜色差别才能看出（u′v′ × 10⁻⁴）";
constexpr std::string_view ThresholdChartNormal = "灰色带：正常范围";
constexpr std::string_view ThresholdChartMeasured = "圆点：您的结果";
std::string_view DirectionText(core::FollowUpDirection direction);
// One direction's measurement in words, e.g. "绿色方向：需要 212，正常范围 41–79".
std::string ThresholdText(const core::FollowUpThreshold& threshold);

constexpr std::string_view FollowUpRetakeCaption = "重做补充测试";
constexpr std::string_view FollowUpBackCaption = "返回检测页";
// A follow-up kept in the tab that no longer fits (another build, a changed state).
constexpr std::string_view FollowUpDiscardedText = "上次未完成的补充测试无法继续，请重新开始。";

}  // namespace web
