#include "ui/web/FollowUpScreenTexts.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <iterator>
#include <stdexcept>

#include "core/FilledText.h"

namespace web {

namespace {

struct Centre {
    double x = 0;
    double y = 0;
};

// The mean place of the pixels of each patch, the red one first.
std::array<Centre, 2> PatchCentres(const core::FollowUpTrial& trial) {
    std::array<Centre, 2> sums{};
    std::array<double, 2> counts{};
    for (int y = 0; y < trial.height; ++y) {
        for (int x = 0; x < trial.width; ++x) {
            const core::PixelPart part =
                trial.PartOf(static_cast<std::size_t>(y) * trial.width + x);
            if (part != core::PixelPart::RedPatch && part != core::PixelPart::GreenPatch) continue;
            const int k = part == core::PixelPart::RedPatch ? 0 : 1;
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

std::string GapSideCaption(const GapSide& side, const TextTable& texts) {
    return TextOf(texts, side.keys.caption);
}

std::string GapSideName(const GapSide& side, const TextTable& texts) {
    return TextOf(texts, side.keys.name);
}

std::vector<PatchText> PatchesOf(const core::FollowUpTrial& trial, const TextTable& texts) {
    const auto [red, green] = PatchCentres(trial);
    const bool sideBySide = std::fabs(red.x - green.x) >= std::fabs(red.y - green.y);
    const bool redFirst = sideBySide ? red.x < green.x : red.y < green.y;
    const core::GapSide firstSide = sideBySide ? core::GapSide::Left : core::GapSide::Up;
    const core::GapSide secondSide = sideBySide ? core::GapSide::Right : core::GapSide::Down;
    const std::string first = TextOf(texts, sideBySide ? PatchLeftKey : PatchUpperKey);
    const std::string second = TextOf(texts, sideBySide ? PatchRightKey : PatchLowerKey);
    if (redFirst) {
        return {{core::BrightnessPatch::Red, first, firstSide},
                {core::BrightnessPatch::Green, second, secondSide}};
    }
    return {{core::BrightnessPatch::Green, first, firstSide},
            {core::BrightnessPatch::Red, second, secondSide}};
}

std::string FollowUpProgressText(int trialNumber, const TextTable& texts) {
    return core::FilledText(
        TextOf(texts, FollowUpProgressKey),
        {{"n", std::to_string(trialNumber)}, {"most", std::to_string(core::MostFollowUpTrials)}});
}

std::string DirectionText(core::ConfusionLine direction, const TextTable& texts) {
    const auto i = static_cast<std::size_t>(direction);
    return i < std::size(DirectionKeys) ? TextOf(texts, DirectionKeys[i]) : "";
}

std::string ThresholdText(const core::FollowUpThreshold& threshold, const TextTable& texts) {
    const auto whole = [](double value) { return std::to_string(std::lround(value)); };
    const std::string normal = core::FilledText(
        TextOf(texts, ThresholdNormalKey),
        {{"low", whole(threshold.normalLow)}, {"high", whole(threshold.normalHigh)}});
    const std::string measured = threshold.atGamutLimit
                                     ? TextOf(texts, ThresholdAtLimitKey)
                                     : core::FilledText(TextOf(texts, ThresholdMeasuredKey),
                                                        {{"value", whole(threshold.measured)}});
    return core::FilledText(TextOf(texts, ThresholdKey),
                            {{"direction", DirectionText(threshold.direction, texts)},
                             {"measured", measured},
                             {"normal", normal}});
}

}  // namespace web
