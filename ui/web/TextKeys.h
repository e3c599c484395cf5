#pragma once

#include <string>
#include <string_view>

#include "core/FindingWords.h"
#include "core/TestTexts.h"
#include "core/ViewingGuidance.h"
#include "ui/web/TextTable.h"

// The keys of the texts the program itself defines and the online test shows: the window's
// captions and accessible names, the explanation, the test's messages, the plates' options, the
// findings and the viewing guidance. The program's own texts are the Simplified Chinese table's
// (ProgramTextTable); another language's table gives the same keys its words, and the page's
// program takes the words it shows from there.
namespace web {

TextTable ProgramTextTable();

std::string CaptionKey(std::string_view control);         // "control.<name>.caption"
std::string AccessibleNameKey(std::string_view control);  // "control.<name>.name"
inline constexpr std::string_view ExplanationKey = "explanation";
// "{n}": the plate's number (form::PlateAccessibleDescription)
inline constexpr std::string_view PlateDescriptionKey = "plate.description";
// A plate's option as the test names it, where the bank's caption is no number or Latin word.
std::string OptionLabelKey(int plateNumber, int option);  // "plate<n>.option<k>"

core::TestTexts TestTextsOf(const TextTable& table);
core::FindingWords FindingWordsOf(const TextTable& table);
core::ViewingGuidance ViewingGuidanceOf(const TextTable& table);

}  // namespace web
