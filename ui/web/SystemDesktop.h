#pragma once

#include <emscripten/val.h>

#include "form/Desktop.h"

namespace web {

// The page's boxes and links: modal dialogs of the page, shown one at a time, and new tabs.
// Each box waits for the user: the handler that shows it is suspended until it is dismissed.
// A start-up error is no box: the page shows it as a notice above the test, which goes on.
class SystemDesktop : public form::Desktop {
  public:
    explicit SystemDesktop(emscripten::val host);
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowStartupError(const std::string& text) override;
    void OpenAddress(const std::string& address) override;

  private:
    emscripten::val host_;
};

}  // namespace web
