#include "ui/web/FollowUpPage.h"

#include <emscripten/val.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

#include "core/FollowUpFindingText.h"
#include "ui/web/FollowUpScreenTexts.h"
#include "ui/web/ScriptValues.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTableWords.h"

namespace web {

using emscripten::val;

namespace {

// The largest picture the core is asked to draw, in device pixels: a phone's canvas at three
// device pixels to the CSS pixel would ask for more, which costs drawing time and memory and
// shows no more of the ring. The smallest keeps the ring's dots more than a pixel or two.
constexpr int LargestPicture = 720;
constexpr int SmallestPicture = 160;
// Larger than any answer, small enough for an int: what a stored answer cannot exceed.
constexpr double MostAnswerValue = 1000;

std::uint64_t SeedFromText(const std::string& text) {
    std::uint64_t seed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, seed, 16);
    if (text.size() != 16 || error != std::errc() || stop != end) {
        throw std::invalid_argument("A follow-up's seed is 16 hexadecimal digits");
    }
    return seed;
}

core::Readings ReadingsFrom(const val& array) {
    std::optional<core::Readings> readings = ReadingsOf(array);
    if (!readings) throw std::invalid_argument("Not the readings of the plates");
    return std::move(*readings);
}

std::vector<int> WholeNumbersFrom(const val& array) {
    if (!array.isArray()) throw std::invalid_argument("Not an array of whole numbers");
    const val isInteger = val::global("Number")["isInteger"];
    std::vector<int> numbers;
    const int length = array["length"].as<int>();
    for (int i = 0; i < length; ++i) {
        const val item = array[i];
        if (!isInteger(item).as<bool>() || std::fabs(item.as<double>()) > MostAnswerValue) {
            throw std::invalid_argument("Not an answer");
        }
        numbers.push_back(item.as<int>());
    }
    return numbers;
}

// A pixel's part as the page's script reads it: a patch by the answer a click on it gives, a
// ring's dot as 1 and the field's as 2, 0 between the dots.
int PartCode(core::PixelPart part) {
    switch (part) {
        case core::PixelPart::RedPatch:
            return core::AnswerCode(core::BrightnessPatch::Red);
        case core::PixelPart::GreenPatch:
            return core::AnswerCode(core::BrightnessPatch::Green);
        case core::PixelPart::RingDot:
            return 1;
        case core::PixelPart::FieldDot:
            return 2;
        case core::PixelPart::BetweenDots:
            break;
    }
    return 0;
}

val PatchesForPage(const core::FollowUpTrial& trial, const TextTable& texts) {
    val patches = val::array();
    for (const PatchText& patch : PatchesOf(trial, texts)) {
        val item = val::object();
        item.set("answer", core::AnswerCode(patch.answer));
        item.set("caption", patch.caption);
        item.set("side", core::AnswerCode(patch.side));
        patches.call<void>("push", item);
    }
    return patches;
}

const char* KindOf(MeasureRow row) {
    switch (row) {
        case MeasureRow::Protan:
            return "protan";
        case MeasureRow::Deutan:
            return "deutan";
        case MeasureRow::Brightness:
            return "brightness";
        case MeasureRow::Reference:
            break;
    }
    return "reference";
}

// The measures the finding rests on, a row each, for the chart and its words: the reference's
// row has a name and words alone.
val MeasuresForPage(const core::FollowUpMeasures& measures, const TextTable& texts) {
    val rows = val::array();
    for (const MeasureRow row : MeasureRows) {
        val item = val::object();
        item.set("kind", KindOf(row));
        item.set("name", MeasureName(row, texts));
        item.set("text", MeasureText(row, measures, texts));
        if (const core::FollowUpMeasure* measure = MeasureOf(row, measures)) {
            item.set("value", measure->value);
            item.set("banded", measure->banded);
            item.set("normalLow", measure->normalLow);
            item.set("normalHigh", measure->normalHigh);
            // Drawn as a bound: a threshold beyond the screen's gamut, or any threshold against
            // a blue-yellow reference beyond it.
            item.set("bound", measure->atGamutLimit ? "lower"
                              : row != MeasureRow::Brightness && measures.tritanAtGamutLimit
                                  ? "upper"
                                  : "");
            item.set("pinnedDown", row != MeasureRow::Brightness || measures.brightnessPinnedDown);
        }
        rows.call<void>("push", item);
    }
    return rows;
}

}  // namespace

FollowUpPage::FollowUpPage(std::uint64_t seed, const core::Readings& plateReadings,
                           const std::vector<int>& answers, int pictureSize, TextTable texts)
    : followUp_(core::FollowUp::Resumed(seed, plateReadings, answers,
                                        std::clamp(pictureSize, SmallestPicture, LargestPicture))),
      texts_(std::move(texts)),
      words_(FindingWordsOf(texts_)) {
    DrawNext();
}

void FollowUpPage::DrawNext() {
    trial_ = followUp_.Finished() ? core::FollowUpTrial{} : followUp_.Next();
}

val FollowUpPage::Trial() const {
    if (followUp_.Finished()) return val::null();
    const bool ring = trial_.kind == core::TrialKind::Ring;
    val trial = val::object();
    trial.set("kind", ring ? "ring" : "brightness");
    trial.set("number", trial_.number);
    trial.set("most", core::MostFollowUpTrials);
    trial.set("progress", FollowUpProgressText(trial_.number, texts_));
    trial.set("width", trial_.width);
    trial.set("height", trial_.height);
    trial.set("name", TextOf(texts_, ring ? RingPictureKey : BrightnessPictureKey));
    trial.set("instruction", TextOf(texts_, ring ? RingInstructionKey : BrightnessInstructionKey));
    trial.set("patches", ring ? val::array() : PatchesForPage(trial_, texts_));
    // Last: an allocation after it could grow the module's memory, which detaches the view.
    trial.set("pixels", val(emscripten::typed_memory_view(trial_.rgba.size(), trial_.rgba.data())));
    return trial;
}

int FollowUpPage::PartAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= trial_.width || y >= trial_.height)
        return PartCode(core::PixelPart::BetweenDots);
    return PartCode(trial_.PartOf(static_cast<std::size_t>(y) * trial_.width + x));
}

bool FollowUpPage::Answer(int answer) {
    if (followUp_.Finished()) return false;
    try {
        followUp_.Answer(answer);
    } catch (const std::invalid_argument&) {
        return false;
    }
    DrawNext();
    return true;
}

val FollowUpPage::Finding() const {
    if (!followUp_.Finished()) return val::null();
    const core::FollowUpFinding found = followUp_.Finding();
    val finding = FindingForPage(core::FindingTextOf(found, words_));
    // Answers that fit no colour vision measured nothing worth showing.
    finding.set("measures", found.type == core::LikelyType::Unreliable
                                ? val::array()
                                : MeasuresForPage(found.measures, texts_));
    return finding;
}

val FollowUpPage::Answers() const {
    val answers = val::array();
    for (const int answer : followUp_.Answers()) answers.call<void>("push", answer);
    return answers;
}

val FollowUpForPage(const std::string& seed, const val& plateReadings, const val& answers,
                    int pictureSize, const std::string& textTableJson) {
    try {
        return val(FollowUpPage(SeedFromText(seed), ReadingsFrom(plateReadings),
                                WholeNumbersFrom(answers), pictureSize,
                                ParseTextTable(textTableJson)));
    } catch (const std::invalid_argument&) {
        return val::null();
    }
}

val FollowUpTextsForPage(const std::string& textTableJson) {
    const TextTable table = ParseTextTable(textTableJson);
    const auto text = [&table](std::string_view key) { return TextOf(table, key); };
    val screen = val::object();
    screen.set("heading", text(FollowUpHeadingKey));
    screen.set("cannotSee", text(CannotSeeKey));
    screen.set("cannotSeeAnswer", core::CannotSeeAnswer);
    val sides = val::array();
    for (const GapSide& side : GapSides) {
        val item = val::object();
        item.set("answer", core::AnswerCode(side.answer));
        item.set("caption", GapSideCaption(side, table));
        item.set("name", GapSideName(side, table));
        sides.call<void>("push", item);
    }
    screen.set("sides", sides);
    screen.set("chartTitle", text(ChartTitleKey));
    screen.set("chartNormal", text(ChartNormalKey));
    screen.set("chartMeasured", text(ChartMeasuredKey));
    screen.set("chartReference", text(ChartReferenceKey));
    screen.set("ringInstruction", text(RingInstructionKey));
    screen.set("brightnessInstruction", text(BrightnessInstructionKey));
    screen.set("retake", text(FollowUpRetakeKey));
    screen.set("back", text(FollowUpBackKey));
    screen.set("discarded", text(FollowUpDiscardedKey));
    return screen;
}

}  // namespace web
