/*
 * Turns a follow-up trial and the finding's measures into words, with the sentences looked up by
 * key in the caller's text table and the numbers filled in here. For a brightness trial, the
 * patches' pixels are averaged into two centres, whose positions decide the captions and their
 * order. For the chart, MeasureText builds a row from its name, its measured value and its normal
 * band, and all their multiples go through one rounding rule. Nothing is kept between calls.
 */
#include "ui/web/FollowUpScreenTexts.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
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
    // Holds coordinate totals while the pixels are scanned and becomes the means in the last loop;
    // index 0 is red and 1 green.
    std::array<Centre, 2> sums{};
    std::array<double, 2> counts{};
    for (int y = 0; y < trial.height; ++y) {
        for (int x = 0; x < trial.width; ++x) {
            // Pixels lie row by row. The cast comes before the multiplication, so the index is
            // worked out in std::size_t and not in int.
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
        // Checked before the division, since a patch without pixels would give a centre of 0/0,
        // and every comparison with it would be false.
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
    // The larger distance between the centres decides. Red at (10, 20) and green at (30, 25) lie
    // 20 apart across and 5 down, so they count as side by side; a tie does too.
    const bool sideBySide = std::fabs(red.x - green.x) >= std::fabs(red.y - green.y);
    // y counts downwards from the top row, so the smaller y is the upper patch.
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

// The limits sit where rounding would add a digit: 9.96 gives "10", not "10.0", and 0.996 gives
// "1.0", not "1.00". Between them 2.43 gives "2.4", and below them 0.994 gives "0.99".
std::string MultipleText(double multiple) {
    char text[32];
    std::snprintf(text, sizeof text,
                  multiple >= 9.95    ? "%.0f"
                  : multiple >= 0.995 ? "%.1f"
                                      : "%.2f",
                  multiple);
    return text;
}

std::string MeasureName(MeasureRow row, const TextTable& texts) {
    const auto line = [&texts](core::ConfusionLine l) {
        // The line's enum value is the index, so DirectionKeys must keep the order of
        // core::ConfusionLine.
        return TextOf(texts, DirectionKeys[static_cast<std::size_t>(l)]);
    };
    switch (row) {
        case MeasureRow::Protan:
            return line(core::ConfusionLine::Protan);
        case MeasureRow::Deutan:
            return line(core::ConfusionLine::Deutan);
        case MeasureRow::Brightness:
            return TextOf(texts, BrightnessNameKey);
        case MeasureRow::Reference:
            return line(core::ConfusionLine::Tritan);
    }
    // Reached only by a value outside the enumerators; the switch has no default.
    return "";
}

const core::FollowUpMeasure* MeasureOf(MeasureRow row, const core::FollowUpMeasures& measures) {
    switch (row) {
        case MeasureRow::Protan:
            return &measures.protan;
        case MeasureRow::Deutan:
            return &measures.deutan;
        case MeasureRow::Brightness:
            return &measures.brightness;
        case MeasureRow::Reference:
            // The reference row has no measure, so callers must rule it out before they
            // dereference the result.
            break;
    }
    return nullptr;
}

namespace {

std::string BandText(const core::FollowUpMeasure& measure, const TextTable& texts) {
    // Without a band, normalLow and normalHigh are not read.
    if (!measure.banded) return TextOf(texts, NoBandKey);
    return core::FilledText(
        TextOf(texts, ThresholdNormalKey),
        {{"low", MultipleText(measure.normalLow)}, {"high", MultipleText(measure.normalHigh)}});
}

std::string ValueText(MeasureRow row, const core::FollowUpMeasures& measures,
                      const TextTable& texts) {
    // Needs a row other than Reference, for which MeasureOf returns null; MeasureText returns
    // before it gets here with that one.
    const core::FollowUpMeasure& measure = *MeasureOf(row, measures);
    const std::string value = MultipleText(measure.value);
    if (row == MeasureRow::Brightness) {
        const std::string text =
            core::FilledText(TextOf(texts, BrightnessMeasuredKey), {{"value", value}});
        // Joined with nothing in between, so any space or punctuation has to come from the table's
        // text.
        return measures.brightnessPinnedDown ? text : text + TextOf(texts, NotPinnedDownKey);
    }
    return core::FilledText(
        TextOf(texts, measure.atGamutLimit ? ThresholdAtLimitKey : ThresholdMeasuredKey),
        {{"value", value}});
}

}  // namespace

std::string MeasureText(MeasureRow row, const core::FollowUpMeasures& measures,
                        const TextTable& texts) {
    // Has to come before the general case, which dereferences MeasureOf's result twice.
    if (row == MeasureRow::Reference) {
        return core::FilledText(
            TextOf(texts, measures.tritanAtGamutLimit ? ReferenceAtLimitKey : ReferenceKey),
            {{"direction", MeasureName(row, texts)}});
    }
    return core::FilledText(TextOf(texts, ThresholdKey),
                            {{"direction", MeasureName(row, texts)},
                             {"measured", ValueText(row, measures, texts)},
                             {"normal", BandText(*MeasureOf(row, measures), texts)}});
}

}  // namespace web
