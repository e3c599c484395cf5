#pragma once

#include <emscripten/val.h>

#include <string>
#include <string_view>

#include "core/FindingWords.h"
#include "core/TestTexts.h"
#include "form/FormController.h"
#include "ui/web/SystemDesktop.h"
#include "ui/web/TextTable.h"
#include "ui/web/Unit1.h"

namespace web {

// The online test page's side of the program: the window's controller over the page's
// elements. The page's script calls in when the user clicks a control; a call that shows a
// box returns a promise that settles once the box is dismissed, and the page makes no other
// call until then.
class WebPage {
  public:
    // The page shows the test in the words of its language's table, which the page carries as
    // the JSON text `textTableJson` (ParseTextTable). Handed over as one text rather than as an
    // object read key by key: each crossing from the script costs, and this is on the way to
    // the first answer.
    WebPage(emscripten::val host, const std::string& textTableJson);

    // Starts the page as the program's entry starts a window: first the start-up check, whose
    // failure is reported through the desktop and lets the test go on (`canKeepTest`: whether
    // the browser lets the tab keep the test across a reload), then the window's creation
    // handler: captions, plate 1, the options of question 1.
    void Start(bool canKeepTest);
    // The user clicked `control` (an option: selected it); runs the handler it names.
    void Click(const std::string& control);
    // Puts back a test the page stored before a reload: the readings judged so far (an array,
    // question 1 first, as ReadingsOf reads it) and the option selected (0 for none). False,
    // and nothing changed, when it does not fit the bank.
    bool Resume(const emscripten::val& readings, int chosenOption);
    // The readings judged so far, as an array of numbers (1 to 3), for the page to store.
    emscripten::val Readings() const;
    // Once every plate is answered, what the readings say besides the verdict: an object with
    // the heading, the likely type and extent, the notice that this is no diagnosis and the
    // offer of the follow-up; null before.
    emscripten::val Finding() const;

    int QuestionIndex() const { return controller_.Flow().QuestionIndex(); }
    int CorrectCount() const { return controller_.Flow().CorrectCount(); }

  private:
    void RunClickHandler(std::string_view control);

    TextTable texts_;
    core::TestTexts testTexts_;
    core::FindingWords findingWords_;
    WebFormView view_;
    SystemDesktop desktop_;
    form::FormController controller_;
};

}  // namespace web
