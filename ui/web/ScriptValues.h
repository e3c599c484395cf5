#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "core/FindingText.h"

namespace web {

// What the page's script stored in the tab and hands back after a reload, checked as it is read:
// an array of texts, or nothing when `array` is no array or holds anything else.
std::optional<std::vector<std::string>> TextsOf(const emscripten::val& array);

// A finding's texts as the page shows them: an object with its heading, finding, caution and
// notice, to which the caller adds what its own finding has besides.
emscripten::val FindingForPage(const core::FindingText& text);

}  // namespace web
