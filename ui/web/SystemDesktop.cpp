/*
 * Forwards the desktop's messages and links to methods of a script object, found by name at run
 * time. The two boxes await the method's result, which holds their caller until it settles; the
 * other calls return without waiting.
 */
#include "ui/web/SystemDesktop.h"

#include <utility>

#include "generated/BuildInfo.h"

using emscripten::val;

namespace web {

SystemDesktop::SystemDesktop(val host) : host_(std::move(host)) {}

void SystemDesktop::ShowMessage(const std::string& text) {
    host_.call<val>("showMessage", std::string(BuildInfo::ApplicationTitle), text).await();
}

void SystemDesktop::ShowError(const std::string& text) {
    host_.call<val>("showError", std::string(BuildInfo::ApplicationTitle), text).await();
}

void SystemDesktop::ShowStartupError(const std::string& text) {
    host_.call<void>("showStartupError", text);
}

void SystemDesktop::OpenAddress(const std::string& address) {
    host_.call<void>("openAddress", address);
}

}  // namespace web
