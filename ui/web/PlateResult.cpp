/*
 * Scores a finished set of readings and gathers the outcome into one script object. The readings
 * are checked first and the text table is parsed after; the plates are then marked against the
 * program's built-in bank, while the finding comes from a separate assessment of the same
 * readings. All words come from the one table, and nothing is kept between calls.
 */
#include "ui/web/PlateResult.h"

#include <optional>
#include <vector>

#include "core/Assessment.h"
#include "core/BankLines.h"
#include "core/BuiltInBank.h"
#include "core/FindingText.h"
#include "core/PlateSizes.h"
#include "core/Reading.h"
#include "core/ResultReport.h"
#include "ui/web/ScriptValues.h"
#include "ui/web/TextTable.h"
#include "ui/web/TextTableWords.h"
#include "ui/web/ViewingGuidance.h"

namespace web {

using emscripten::val;

namespace {

// Pushing one by one keeps the order of the items; no items give an empty array, not null.
val ArrayOf(const auto& items) {
    val array = val::array();
    for (const auto& item : items) array.call<void>("push", item);
    return array;
}

val GuidanceForPage(const ViewingGuidance& guidance) {
    val shown = val::object();
    shown.set("request", guidance.request);
    shown.set("detailsLabel", guidance.detailsLabel);
    shown.set("details", ArrayOf(guidance.details));
    return shown;
}

}  // namespace

val PlateResultForPage(const val& readingsArray, const std::string& textTableJson) {
    const std::optional<core::Readings> readings = ReadingsOf(readingsArray);
    // ReadingsOf refuses too many readings but not too few, so the count is compared here: an
    // unfinished test gives null before the table is parsed.
    if (!readings || static_cast<int>(readings->size()) != core::PlateCount) return val::null();
    const TextTable texts = ParseTextTable(textTableJson);
    const core::TestTexts testTexts = TestTextsOf(texts);
    const core::VectorBankLines bank(core::BuiltInQuestionLines(), core::BuiltInAnswerLines());
    std::vector<int> wrongPlates;
    for (int index = 0; index < core::PlateCount; ++index) {
        const core::Reading reading = (*readings)[static_cast<std::size_t>(index)];
        // Indexes count from 0 and the page's plates from 1: a wrong reading at index 0 is listed
        // as plate 1.
        if (!core::IsRightReading(bank, index, reading)) wrongPlates.push_back(index + 1);
    }
    const int correct = core::PlateCount - static_cast<int>(wrongPlates.size());
    const core::Assessment assessment = core::AssessReadings(*readings);
    val result = val::object();
    result.set("plateCount", core::PlateCount);
    result.set("correctCount", correct);
    result.set("summary", core::SummaryText(core::PlateCount, correct, testTexts));
    result.set("verdict", core::VerdictText(core::PlateCount, correct, testTexts));
    result.set("wrongPlates", ArrayOf(wrongPlates));
    result.set("finding", FindingForPage(core::FindingTextOf(assessment, FindingWordsOf(texts))));
    result.set("guidance", GuidanceForPage(ViewingGuidanceOf(texts)));
    return result;
}

}  // namespace web
