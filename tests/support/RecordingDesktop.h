#pragma once

#include <string>
#include <vector>

#include "form/Desktop.h"

namespace test_support {

// Records what the program asks of the desktop instead of opening boxes or browsers; installed
// for its lifetime.
class RecordingDesktop : public form::Desktop {
  public:
    RecordingDesktop() : previous_(form::InstallDesktop(this)) {}
    ~RecordingDesktop() override { form::InstallDesktop(previous_); }
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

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

  private:
    form::Desktop* previous_;
};

}  // namespace test_support
