/*
 * Connects the page's script to the form controller, which acts on a view and a desktop built over
 * the same host. The words are read from the table once, at construction. Readings and Finding
 * work from the controller's flow at each call, so no result is stored here.
 */
#include "ui/web/WebPage.h"

#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/Assessment.h"
#include "core/FindingText.h"
#include "core/PlateSizes.h"
#include "form/FormDefinition.h"
#include "ui/web/ScriptValues.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTableWords.h"

namespace web {

using emscripten::val;

// Members are built in the order the class declares them: the table before the words read from it,
// the controller after the view and desktop it is given. The view gets its copy of `host` before
// the move. The lambda keeps `this`, so the object must stay at its address.
WebPage::WebPage(val host, const std::string& textTableJson)
    : texts_(ParseTextTable(textTableJson)),
      testTexts_(TestTextsOf(texts_)),
      findingWords_(FindingWordsOf(texts_)),
      view_(
          host, [this](std::string_view control) { RunClickHandler(control); },
          TextOf(texts_, PlateDescriptionKey)),
      desktop_(std::move(host)),
      controller_(view_, desktop_, testTexts_) {}

void WebPage::Start(bool canKeepTest) {
    if (!canKeepTest) desktop_.ShowStartupError(TextOf(texts_, StorageUnavailableKey));
    controller_.Run(form::WindowOnCreate);
}

void WebPage::Click(const std::string& control) {
    RunClickHandler(control);
}

void WebPage::RunClickHandler(std::string_view control) {
    const char* handler = form::ControlNamed(control).OnClick;
    // An empty name means the control has no click handler, and the click does nothing.
    if (*handler != '\0') controller_.Run(handler);
}

bool WebPage::Resume(const val& readings, int chosenOption) {
    const std::optional<core::Readings> stored = ReadingsOf(readings);
    return stored && controller_.Resume(*stored, chosenOption);
}

val WebPage::Readings() const {
    val readings = val::array();
    for (const core::Reading reading : controller_.Flow().ChosenReadings()) {
        readings.call<void>("push", reading);
    }
    return readings;
}

val WebPage::Finding() const {
    const core::Readings& readings = controller_.Flow().ChosenReadings();
    if (static_cast<int>(readings.size()) != core::PlateCount) return val::null();
    const core::Assessment assessment = core::AssessReadings(readings);
    const core::FindingText text = core::FindingTextOf(assessment, findingWords_);
    const core::FollowUpOfferText offer = core::FollowUpOfferOf(assessment, findingWords_);
    val finding = FindingForPage(text);
    finding.set("offerRetake", text.offerRetake);
    finding.set("followUpInvitation", offer.invitation);
    finding.set("followUpCaption", offer.caption);
    return finding;
}

}  // namespace web
