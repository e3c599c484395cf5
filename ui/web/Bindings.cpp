// What the online test page's script sees of the program: the page object, the plates'
// addresses and the facts the script needs. The page's fixed texts are written into it at
// build time (tools/site/PageDefinition.cpp).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "core/PlateSizes.h"
#include "form/FormDefinition.h"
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
        .constructor<val, std::string>()
        .function("start", &WebPage::Start)
        .function("click", &WebPage::Click)
        .function("resume", &WebPage::Resume)
        .function("readings", &WebPage::Readings)
        .function("finding", &WebPage::Finding)
        .function("questionIndex", &WebPage::QuestionIndex)
        .function("correctCount", &WebPage::CorrectCount);
    emscripten::function("handlers", &HandlersForPage);
    emscripten::function("facts", &FactsForPage);
    emscripten::function("plateAddress", &PlateAddressForPage);
}

}  // namespace web
