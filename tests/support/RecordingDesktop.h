#pragma once

#include <string>
#include <vector>

#include "form/Desktop.h"

namespace test_support {

// Records what the program asks of the desktop instead of opening boxes or browsers; handed to
// the window or controller in place of the toolkit's desktop.
class RecordingDesktop : public form::Desktop {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    void ShowError(const std::string& text) override { errors.push_back(text); }
    void ShowStartupError(const std::string& text) override { startupErrors.push_back(text); }
    void OpenAddress(const std::string& address) override { addresses.push_back(address); }

    void Clear() {
        messages.clear();
        errors.clear();
        startupErrors.clear();
        addresses.clear();
    }

    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> startupErrors;
    std::vector<std::string> addresses;
};

}  // namespace test_support
