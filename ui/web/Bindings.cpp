// What the online test page's script sees of the program: the page object and the facts the
// page shows that the program keeps (captions, accessible names, the explanation, version).

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "BuildInfo.h"
#include "FormDefinition.h"
#include "PlateResources.h"
#include "PlateSizes.h"
#include "WebAddresses.h"
#include "WebContent.h"
#include "WebPage.h"

using emscripten::val;

namespace {

val ControlsForPage() {
    val controls = val::object();
    for (const form::Control& control : form::Controls()) {
        val entry = val::object();
        entry.set("caption", std::string(control.Caption));
        entry.set("accessibleName", std::string(control.AccessibleName));
        entry.set("accessibleDescription", std::string(control.AccessibleDescription));
        entry.set("parent", std::string(control.Parent));
        entry.set("onClick", std::string(control.OnClick));
        controls.set(control.Name, entry);
    }
    return controls;
}

val FactsForPage() {
    val facts = val::object();
    facts.set("title", std::string(BuildInfo::ApplicationTitle));
    facts.set("version", std::string(BuildInfo::VersionText));
    facts.set("appId", std::string(BuildInfo::ApplicationId));
    facts.set("windowCaption",
              form::WindowCaption(BuildInfo::ApplicationTitle, BuildInfo::VersionText));
    facts.set("explanation", form::ColourBlindnessExplanation());
    facts.set("siteHostName", form::SiteHostName(BuildInfo::SiteBaseAddress));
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
        .function("readings", &WebPage::Readings)
        .function("finding", &WebPage::Finding)
        .function("questionIndex", &WebPage::QuestionIndex)
        .function("correctCount", &WebPage::CorrectCount);
    emscripten::function("controls", &ControlsForPage);
    emscripten::function("facts", &FactsForPage);
    emscripten::function("plateAddress", &PlateAddressForPage);
}
