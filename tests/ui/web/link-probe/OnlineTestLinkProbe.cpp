// Prints the address the window's 在线测试 button opens in this build, and nothing else.
// The window's controller runs over a view without toolkit, is created and has Button3
// clicked as the windows do; the desktop records the address instead of starting a browser.
// Anything else reaching the desktop, or not exactly one address, fails with the record.

#include <iostream>
#include <string>
#include <vector>

#include "form/FormController.h"
#include "form/FormDefinition.h"
#include "tests/form/RecordingView.h"
#include "tests/support/RecordingDesktop.h"

namespace {

void Report(const char* what, const std::vector<std::string>& items) {
    for (const std::string& item : items) std::cerr << what << ": " << item << '\n';
}

}  // namespace

int main() {
    test_support::RecordingDesktop desktop;
    form::RecordingView view;
    form::FormController controller(view, desktop);
    view.controller = &controller;

    controller.Run(form::WindowOnCreate);
    view.Click("Button3");

    if (desktop.addresses.size() != 1 || !desktop.messages.empty() || !desktop.errors.empty() ||
        !desktop.startupErrors.empty()) {
        std::cerr << "the window's 在线测试 button did not open exactly one address, alone\n";
        Report("opened", desktop.addresses);
        Report("message", desktop.messages);
        Report("error", desktop.errors);
        Report("start-up error", desktop.startupErrors);
        return 1;
    }
    std::cout << desktop.addresses.front() << '\n';
    return 0;
}
