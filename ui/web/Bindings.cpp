// What the online test page's script sees of the program: the page object, the plates'
// addresses and the facts the script needs. The page's fixed texts are written into it at
// build time (PageTexts.cpp).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "core/PlateSizes.h"
#include "form/FormDefinition.h"
#include "ui/web/FollowUpPage.h"
#include "ui/web/Plates.h"
#include "ui/web/WebPage.h"

using emscripten::val;

namespace web {

namespace {

// The handler each control's click runs, by control name, for the page to connect its elements.
val HandlersForPage() {
    val handlers = val::object();
    for (const form::Control& control : form::Controls()) {
        if (*control.OnClick != '\0') handlers.set(control.Name, std::string(control.OnClick));
    }
    return handlers;
}

val FactsForPage() {
    val facts = val::object();
    facts.set("plateCount", core::PlateCount);
    facts.set("windowName", std::string(form::WindowName));
    return facts;
}

std::string PlateAddressForPage(int plateNumber) {
    return PlateAddress(plateNumber);
}

}  // namespace

EMSCRIPTEN_BINDINGS(quenvoria_page) {
    emscripten::class_<WebPage>("WebPage")
        .constructor<val>()
        .function("start", &WebPage::Start)
        .function("click", &WebPage::Click)
        .function("resume", &WebPage::Resume)
        .function("readings", &WebPage::Readings)
        .function("finding", &WebPage::Finding)
        .function("questionIndex", &WebPage::QuestionIndex)
        .function("correctCount", &WebPage::CorrectCount);
    // The follow-up the result page offers: made by followUp(seed, plateReadings, answers,
    // pictureSize), which gives null for a stored one that does not fit.
    emscripten::class_<FollowUpPage>("FollowUpPage")
        .function("finished", &FollowUpPage::Finished)
        .function("trial", &FollowUpPage::Trial)
        .function("partAt", &FollowUpPage::PartAt)
        .function("answer", &FollowUpPage::Answer)
        .function("finding", &FollowUpPage::Finding)
        .function("answers", &FollowUpPage::Answers);
    emscripten::function("followUp", &FollowUpForPage);
    emscripten::function("followUpTexts", &FollowUpTextsForPage);
    emscripten::function("handlers", &HandlersForPage);
    emscripten::function("facts", &FactsForPage);
    emscripten::function("plateAddress", &PlateAddressForPage);
}

}  // namespace web
