// What the online test page's script sees of the program: the page object, the plates'
// addresses and the facts the script needs. The page's fixed texts are written into it at
// build time (PageTexts.cpp).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "FormDefinition.h"
#include "PlateSizes.h"
#include "WebContent.h"
#include "WebPage.h"

using emscripten::val;

namespace {

val FactsForPage() {
    val facts = val::object();
    facts.set("plateCount", PlateCount);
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
        .function("questionIndex", &WebPage::QuestionIndex)
        .function("correctCount", &WebPage::CorrectCount);
    emscripten::function("facts", &FactsForPage);
    emscripten::function("plateAddress", &PlateAddressForPage);
}
