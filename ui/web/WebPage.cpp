#include "WebPage.h"

#include <stdexcept>
#include <utility>

#include "FormDefinition.h"
#include "WebDesktop.h"

using emscripten::val;

WebPage::WebPage(val host)
    : view_(host, [this](std::string_view control) { RunClickHandler(control); }),
      controller_(view_) {
    UseWebDesktopHost(std::move(host));
}

void WebPage::Start() {
    controller_.Run(form::WindowOnCreate);
}

void WebPage::Click(const std::string& control) {
    RunClickHandler(control);
}

void WebPage::RunClickHandler(std::string_view control) {
    const char* handler = form::ControlNamed(control).OnClick;
    if (*handler != '\0') controller_.Run(handler);
}

bool WebPage::Resume(int questionIndex, int correctCount, int chosenOption) {
    return controller_.Resume(questionIndex, correctCount, chosenOption);
}
