#pragma once

#include <emscripten/val.h>

#include <optional>
#include <string>
#include <vector>

#include "core/FindingText.h"
#include "core/Reading.h"

namespace web {

// The readings the page's script stored in the tab and hands back after a reload, plate 1 first,
// checked as they are read: an array of readings (1 to 3), or of the chosen options' captions as
// the program's earlier versions stored them. Nothing when `array` is no array, holds more
// readings than there are plates or anything else, or a caption that is none of its plate's
// options.
std::optional<core::Readings> ReadingsOf(const emscripten::val& array);

// A finding's texts as the page shows them: an object with its heading, finding, caution and
// notice, to which the caller adds what its own finding has besides.
emscripten::val FindingForPage(const core::FindingText& text);

}  // namespace web
