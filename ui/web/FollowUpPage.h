#pragma once

#include <emscripten/val.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/FindingWords.h"
#include "core/FollowUp.h"
#include "ui/web/TextTable.h"

namespace web {

// The follow-up on the online test page: the core's follow-up with the trial on show, handed to
// the page's script as it draws it. The page keeps the follow-up in the tab as its seed, the
// plate readings it was combined with and its answers, and puts it back from them after a
// reload; so a new one and a resumed one are made alike.
class FollowUpPage {
  public:
    // Throws std::invalid_argument when the answers do not fit (another build's, say).
    // Its words are those of `texts`, the page's language's table.
    FollowUpPage(std::uint64_t seed, const core::Readings& plateReadings,
                 const std::vector<int>& answers, int pictureSize, TextTable texts);

    bool Finished() const { return followUp_.Finished(); }
    // The trial on show: {kind: "ring" | "brightness", number, most, progress (its text),
    // width, height, name (the picture's accessible name), instruction, patches (brightness
    // trials: each patch's answer, caption and side, in reading order), pixels (a view of its
    // RGBA bytes in the module's memory, to be drawn before anything else calls into the
    // module: memory that grows leaves the view empty)}; null once finished.
    emscripten::val Trial() const;
    // What the picture's pixel (x, y) belongs to, as a number: a patch by the answer a click on
    // it gives (core::AnswerCode), a ring's dot 1, the field's 2, and 0 between the dots and
    // outside the picture.
    int PartAt(int x, int y) const;
    // The answer to the trial on show; then the next trial, if any, is drawn. False, and nothing
    // changed, for an answer the trial does not take.
    bool Answer(int answer);
    // The finding in words with the measures it rests on for the chart, a row each (none for
    // answers that fit no colour vision); null before the end.
    emscripten::val Finding() const;
    // The answers so far, first trial first, for the page to store.
    emscripten::val Answers() const;

  private:
    void DrawNext();

    core::FollowUp followUp_;
    core::FollowUpTrial trial_;
    TextTable texts_;
    core::FindingWords words_;
};

// The follow-up the page's script asks for: `seed` as 16 hexadecimal digits, the plate readings
// and answers as arrays, the picture's size in device pixels (kept to what the core is asked
// to draw), and the page's text table as its JSON text. A FollowUpPage, or null when what the
// page stored does not fit.
emscripten::val FollowUpForPage(const std::string& seed, const emscripten::val& plateReadings,
                                const emscripten::val& answers, int pictureSize,
                                const std::string& textTableJson);

// The fixed texts of the follow-up screen (FollowUpScreenTexts.h) in the page's text table, given
// as its JSON text, as an object.
emscripten::val FollowUpTextsForPage(const std::string& textTableJson);

}  // namespace web
