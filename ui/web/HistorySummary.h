#pragma once

#include <emscripten/val.h>

#include <string>

#include "core/FindingWords.h"
#include "core/TestTexts.h"
#include "ui/web/TextTable.h"

namespace web {

// What the device's history and a group's list show of a kept result, worked out again from
// the result's inputs (the plate readings, and the follow-up's seed and answers when it was
// taken), never kept as words: a list read in another language, or by a later version of the
// program, shows what that language and version make of the same answers. The words are those
// of the page's text table, parsed once for a whole list.
class ResultSummaries {
  public:
    explicit ResultSummaries(const std::string& textTableJson);

    // `readings`: one per plate, plate 1 first, each 0 (none) to 3; `followUp`: null, or an
    // object {seed: 16 hexadecimal digits, answers: [whole numbers]}. An object {correctCount,
    // plateCount, verdict, type, extent (their words; type and extent empty where the finding
    // names none), typeCode ("none", "protan", "deutan", "yellowBlue", "unclear",
    // "unreliable"), followUpTaken (the follow-up was finished and its finding counts),
    // hasFinding (a score below normal, or a likely type: worth an eye doctor's look), heading,
    // finding, caution, notice (the finding in words, the follow-up's when taken)}; null when the
    // inputs do not fit this program (another program's, or damaged).
    emscripten::val Of(const emscripten::val& readings, const emscripten::val& followUp) const;

  private:
    TextTable texts_;
    core::TestTexts testTexts_;
    core::FindingWords findingWords_;
};

}  // namespace web
