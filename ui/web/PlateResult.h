#pragma once

#include <emscripten/val.h>

#include <string>

namespace web {

// The plates' result of a finished test, recomputed from its readings for the printed report and
// for a result opened from its link: nothing of it is taken from what a page once showed. In the
// words of the text table given as its JSON text, an object with
//   plateCount, correctCount, summary (its text), verdict (its text),
//   wrongPlates (the numbers of the plates read wrong, first first),
//   finding {heading, finding, caution, notice} (the likely type and extent),
//   guidance {request, detailsLabel, details} (what the page asked of the screen and the light);
// null unless there is one reading (1 to 3) for every plate.
emscripten::val PlateResultForPage(const emscripten::val& readings,
                                   const std::string& textTableJson);

}  // namespace web
