/*
 * Shows the program's boxes and opens addresses through the page's script. One desktop serves the
 * whole program, so UseWebDesktopHost must run before SystemDesktop is called.
 */
#include "WebDesktop.h"

#include <memory>
#include <utility>

#include "BuildInfo.h"

using emscripten::val;

namespace {

std::unique_ptr<WebDesktop>& PageDesktop() {
    static std::unique_ptr<WebDesktop> desktop;
    return desktop;
}

}  // namespace

WebDesktop::WebDesktop(val host) : host_(std::move(host)) {}

void WebDesktop::ShowMessage(const std::string& text) {
    // The script returns a promise; await holds this call until it settles.
    host_.call<val>("showMessage", std::string(BuildInfo::ApplicationTitle), text).await();
}

void WebDesktop::ShowError(const std::string& text) {
    host_.call<val>("showError", std::string(BuildInfo::ApplicationTitle), text).await();
}

void WebDesktop::ShowStartupError(const std::string& text) {
    host_.call<val>("showError", std::string("Error"), text).await();
}

void WebDesktop::OpenAddress(const std::string& address) {
    host_.call<void>("openAddress", address);
}

void UseWebDesktopHost(val host) {
    // A second call destroys the previous desktop, and references obtained from SystemDesktop end
    // with it.
    PageDesktop() = std::make_unique<WebDesktop>(std::move(host));
}

form::Desktop& form::SystemDesktop() {
    if (!PageDesktop()) {
        throw std::logic_error("The page has not set up its dialogs");
    }
    return *PageDesktop();
}
