#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

namespace web {

// What the page's script stored in the tab and hands back after a reload, checked as it is read:
// an array of texts, or nothing when `array` is no array or holds anything else.
std::optional<std::vector<std::string>> TextsOf(const emscripten::val& array);

}  // namespace web
