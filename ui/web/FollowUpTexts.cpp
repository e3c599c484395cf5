#include "ui/web/FollowUpTexts.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace web {

namespace {

struct Centre {
    double x = 0;
    double y = 0;
};

// The mean place of the pixels of each patch, RedPatch first.
std::array<Centre, 2> PatchCentres(const core::FollowUpTrial& trial) {
    std::array<Centre, 2> sums{};
    std::array<double, 2> counts{};
    for (int y = 0; y < trial.height; ++y) {
        for (int x = 0; x < trial.width; ++x) {
            const int part = trial.parts[static_cast<std::size_t>(y) * trial.width + x];
            if (part != core::RedPatch && part != core::GreenPatch) continue;
            const int k = part == core::RedPatch ? 0 : 1;
            sums[k].x += x;
            sums[k].y += y;
            ++counts[k];
        }
    }
    for (int k = 0; k < 2; ++k) {
        if (counts[k] == 0) throw std::invalid_argument("A brightness trial lacks a patch");
        sums[k].x /= counts[k];
        sums[k].y /= counts[k];
    }
    return sums;
}

}  // namespace

std::vector<PatchText> PatchesOf(const core::FollowUpTrial& trial) {
    const auto [red, green] = PatchCentres(trial);
    const bool sideBySide = std::fabs(red.x - green.x) >= std::fabs(red.y - green.y);
    const bool redFirst = sideBySide ? red.x < green.x : red.y < green.y;
    const int firstSide = sideBySide ? core::GapLeft : core::GapUp;
    const int secondSide = sideBySide ? core::GapRight : core::GapDown;
    const std::string_view first = sideBySide ? LeftPatchCaption : UpperPatchCaption;
    const std::string_view second = sideBySide ? RightPatchCaption : LowerPatchCaption;
    if (redFirst) {
        return {{core::RedPatch, first, firstSide}, {core::GreenPatch, second, secondSide}};
    }
    return {{core::GreenPatch, first, firstSide}, {core::RedPatch, second, secondSide}};
}

std::string FollowUpProgressText(int trialNumber) {
    return "第 " + std::to_string(trialNumber) + " 题（最多 " +
           std::to_string(core::MostFollowUpTrials) + " 题，可能提前结束）";
}

std::string_view DirectionText(core::FollowUpDirection direction) {
    switch (direction) {
        case core::FollowUpDirection::Protan:
            return "红色方向";
        case core::FollowUpDirection::Deutan:
            return "绿色方向";
        case core::FollowUpDirection::Tritan:
            return "蓝黄方向";
    }
    return "";
}

std::string ThresholdText(const core::FollowUpThreshold& threshold) {
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    const std::string normal =
        "正常范围 " + whole(threshold.normalLow) + "–" + whole(threshold.normalHigh);
    const std::string measured = threshold.atGamutLimit ? "屏幕能显示的最大差别也看不出"
                                                        : "需要 " + whole(threshold.measured);
    return std::string(DirectionText(threshold.direction)) + "：" + measured + "，" + normal;
}

}  // namespace web
