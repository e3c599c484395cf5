#pragma once

#include "core/FindingWords.h"

namespace core {

// Words that name themselves, so that each case shows which of them the finding chose: the
// heading, cautions, notice, types and extents every finding shares. Each test adds the
// sentences of the findings it words.
inline FindingWords MarkedFindingWords() {
    FindingWords words;
    words.heading = "heading";
    words.unreliableCaution = "unreliable caution";
    words.yellowBlueCaution = "warm filter caution";
    words.notice = "no diagnosis";
    words.types = {"", "protan", "deutan", "yellow-blue", "unclear", ""};
    words.extents = {"", "mild", "moderate", "strong"};
    return words;
}

}  // namespace core
