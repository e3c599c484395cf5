#pragma once

#include <windows.h>

#include <string>

#include "form/Desktop.h"

// The Windows desktop: message boxes, the task dialog of the start-up error and the shell,
// which hands web addresses to the default browser.
namespace win32 {

class SystemDesktop : public form::Desktop {
  public:
    // One OK button, no icon, caption the application title.
    void ShowMessage(const std::string& text) override;
    // Error icon, one OK button, caption the application title.
    void ShowError(const std::string& text) override;
    // A task dialog: caption form::StartupErrorCaption, error icon, one Close button, no owner.
    void ShowStartupError(const std::string& text) override;
    // ShellExecuteW with the default operation and SW_SHOWNORMAL; the result is not examined.
    void OpenAddress(const std::string& address) override;
};

// The main window, owner of the message boxes and of the shell's windows. Until it is set
// (and after it is cleared with nullptr) they have no owner.
void SetMainWindow(HWND window);
HWND MainWindow();

}  // namespace win32
