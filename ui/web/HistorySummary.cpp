#include "ui/web/HistorySummary.h"

#include <emscripten/bind.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

#include "core/Assessment.h"
#include "core/FindingText.h"
#include "core/FollowUp.h"
#include "core/FollowUpFindingText.h"
#include "core/PlateSizes.h"
#include "core/ResultReport.h"
#include "ui/web/ScriptValues.h"
#include "ui/web/TextTableWords.h"

namespace web {

using emscripten::val;

namespace {

// Larger than any follow-up answer: a kept answer beyond it is damage, not an answer.
constexpr double MostAnswerValue = 1000;

bool IsWholeNumber(const val& item, double most) {
    if (!item.isNumber()) return false;
    const double number = item.as<double>();
    return number == std::floor(number) && std::fabs(number) <= most;
}

// A finished test's readings: one per plate, each a reading or 0 for a plate left unanswered.
std::optional<core::Readings> FinishedReadingsOf(const val& array) {
    if (!array.isArray() || array["length"].as<int>() != core::PlateCount) return std::nullopt;
    core::Readings readings;
    for (int i = 0; i < core::PlateCount; ++i) {
        const val item = array[i];
        if (!IsWholeNumber(item, core::LastReading)) return std::nullopt;
        const int reading = item.as<int>();
        if (reading != 0 && !core::IsReading(reading)) return std::nullopt;
        readings.push_back(reading);
    }
    return readings;
}

std::optional<std::uint64_t> SeedOf(const val& text) {
    if (!text.isString()) return std::nullopt;
    const std::string digits = text.as<std::string>();
    std::uint64_t seed = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, seed, 16);
    if (digits.size() != 16 || error != std::errc() || stop != end) return std::nullopt;
    return seed;
}

std::optional<std::vector<int>> AnswersOf(const val& array) {
    if (!array.isArray()) return std::nullopt;
    std::vector<int> answers;
    const int length = array["length"].as<int>();
    for (int i = 0; i < length; ++i) {
        const val item = array[i];
        if (!IsWholeNumber(item, MostAnswerValue)) return std::nullopt;
        answers.push_back(item.as<int>());
    }
    return answers;
}

// The follow-up put back from its seed and answers, once finished; nothing when it was not
// taken (null); throws std::invalid_argument when what is kept does not fit.
std::optional<core::FollowUpFinding> FollowUpFindingOf(const val& followUp,
                                                       const core::Readings& readings) {
    if (followUp.isNull() || followUp.isUndefined()) return std::nullopt;
    if (followUp.typeOf().as<std::string>() != "object")
        throw std::invalid_argument("No follow-up");
    const std::optional<std::uint64_t> seed = SeedOf(followUp["seed"]);
    const std::optional<std::vector<int>> answers = AnswersOf(followUp["answers"]);
    if (!seed || !answers) throw std::invalid_argument("Not a follow-up's seed and answers");
    const core::FollowUp resumed = core::FollowUp::Resumed(*seed, readings, *answers);
    if (!resumed.Finished()) throw std::invalid_argument("An unfinished follow-up");
    return resumed.Finding();
}

const char* TypeCode(core::LikelyType type) {
    switch (type) {
        case core::LikelyType::None:
            return "none";
        case core::LikelyType::Protan:
            return "protan";
        case core::LikelyType::Deutan:
            return "deutan";
        case core::LikelyType::YellowBlue:
            return "yellowBlue";
        case core::LikelyType::Unclear:
            return "unclear";
        case core::LikelyType::Unreliable:
            return "unreliable";
    }
    return "none";
}

}  // namespace

ResultSummaries::ResultSummaries(const std::string& textTableJson)
    : texts_(ParseTextTable(textTableJson)),
      testTexts_(TestTextsOf(texts_)),
      findingWords_(FindingWordsOf(texts_)) {}

val ResultSummaries::Of(const val& readingsArray, const val& followUp) const {
    const std::optional<core::Readings> readings = FinishedReadingsOf(readingsArray);
    if (!readings) return val::null();
    const core::Assessment assessment = core::AssessReadings(*readings);
    std::optional<core::FollowUpFinding> followUpFinding;
    try {
        followUpFinding = FollowUpFindingOf(followUp, *readings);
    } catch (const std::invalid_argument&) {
        return val::null();
    }
    const core::LikelyType type = followUpFinding ? followUpFinding->type : assessment.type;
    const core::LikelyExtent extent = followUpFinding ? followUpFinding->extent : assessment.extent;
    const core::FindingText text = followUpFinding
                                       ? core::FindingTextOf(*followUpFinding, findingWords_)
                                       : core::FindingTextOf(assessment, findingWords_);
    val summary = FindingForPage(text);
    summary.set("correctCount", assessment.correctCount);
    summary.set("plateCount", core::PlateCount);
    summary.set("verdict", core::VerdictText(assessment.verdict, testTexts_));
    summary.set("type", core::TypeText(type, findingWords_));
    summary.set("extent", core::ExtentText(extent, findingWords_));
    summary.set("typeCode", std::string(TypeCode(type)));
    summary.set("followUpTaken", followUpFinding.has_value());
    // What a letter to the family is written for: a score below normal or a likely type.
    summary.set("hasFinding", assessment.verdict == core::Verdict::ColourDeficient ||
                                  type != core::LikelyType::None);
    return summary;
}

// In the follow-up's module, which the history loads when it is shown: the test's own module,
// which every visit downloads before the first plate, carries none of this.
EMSCRIPTEN_BINDINGS(quenvoria_result_summaries) {
    emscripten::class_<ResultSummaries>("ResultSummaries")
        .constructor<std::string>()
        .function("of", &ResultSummaries::Of);
}

}  // namespace web
