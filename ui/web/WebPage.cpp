#include "WebPage.h"

#include <stdexcept>
#include <utility>

#include "ClickHandlers.h"
#include "WebDesktop.h"

using emscripten::val;

WebPage::WebPage(val host)
    : view_(host, [this](std::string_view control) { controller_.Run(ClickHandlerOf(control)); }),
      controller_(view_) {
    UseWebDesktopHost(std::move(host));
}

void WebPage::Start() {
    controller_.Run("FormCreate");
}

void WebPage::Click(const std::string& control) {
    controller_.Run(ClickHandlerOf(control));
}

bool WebPage::Resume(int questionIndex, int correctCount, int chosenOption) {
    return controller_.Resume(questionIndex, correctCount, chosenOption);
}
