#pragma once

#include "core/FindingWords.h"
#include "core/TestTexts.h"
#include "ui/web/TextTable.h"

// The words the program's units are handed, read from a language's table by their keys
// (TextKeys.h): the running test's and the findings'. And the table of the program's own texts,
// those the desktop windows show (the window's captions and accessible names, the explanation,
// the test's messages, the plates' options), in Simplified Chinese: the default language's
// table is made from it and the page's and the site's texts written in ui/web/texts/.
namespace web {

TextTable ProgramTextTable();

core::TestTexts TestTextsOf(const TextTable& table);
core::FindingWords FindingWordsOf(const TextTable& table);

}  // namespace web
