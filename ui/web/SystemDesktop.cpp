#include "ui/web/SystemDesktop.h"

#include <memory>
#include <utility>

#include "generated/BuildInfo.h"

using emscripten::val;

namespace web {

namespace {

std::unique_ptr<SystemDesktop>& PageDesktop() {
    static std::unique_ptr<SystemDesktop> desktop;
    return desktop;
}

}  // namespace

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

void UseWebDesktopHost(val host) {
    PageDesktop() = std::make_unique<SystemDesktop>(std::move(host));
}

}  // namespace web

form::Desktop& form::SystemDesktop() {
    if (!web::PageDesktop()) {
        throw std::logic_error("The page has not set up its dialogs");
    }
    return *web::PageDesktop();
}
