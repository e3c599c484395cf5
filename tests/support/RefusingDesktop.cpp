#include <gtest/gtest.h>

#include "form/Desktop.h"

namespace {

// Test programs without a toolkit have no real desktop: whatever reaches it instead of a
// recorder fails the running test.
class RefusingDesktop : public form::Desktop {
  public:
    void ShowMessage(const std::string& text) override { Refuse("message", text); }
    void ShowError(const std::string& text) override { Refuse("error box", text); }
    void ShowStartupError(const std::string& text) override { Refuse("start-up box", text); }
    void OpenAddress(const std::string& address) override { Refuse("address", address); }

  private:
    static void Refuse(const char* what, const std::string& text) {
        ADD_FAILURE() << "A " << what << " reached the desktop with no recorder: " << text;
    }
};

}  // namespace

form::Desktop& form::SystemDesktop() {
    static RefusingDesktop refusing;
    return refusing;
}
