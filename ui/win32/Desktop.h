#pragma once

#include <windows.h>

#include <string>

// What the program asks of the desktop besides its own window: modal messages, error boxes
// and opening web addresses. Everything goes through the desktop installed here, so tests
// record instead of opening boxes that would wait for a person or browsers.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // Modal message: one OK button, no icon, caption "Quenvoria"; returns once dismissed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The default error handler's box: error icon, one OK button, caption "Quenvoria";
    // `text` is shown as given (see ErrorBoxText).
    virtual void ShowError(const std::string& text) = 0;
    // The box the platform itself raises at start-up: caption "Error", error icon, one Close
    // button, no owner.
    virtual void ShowStartupError(const std::string& text) = 0;
    // Hands `address` to the shell (the default browser). The result is never examined.
    virtual void OpenAddress(const std::string& address) = 0;
};

// The real boxes and the real shell, owned by the main window (see SetMainWindow).
class SystemDesktop : public Desktop {
  public:
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowStartupError(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
};

// The desktop in use; a SystemDesktop unless another one is installed.
Desktop& CurrentDesktop();
// Installs `desktop` (nullptr restores the system's) and returns the one it replaces.
Desktop* InstallDesktop(Desktop* desktop);

// The main window, owner of the message boxes and of the shell's windows. Until it is set
// (and after it is cleared with nullptr) they have no owner.
void SetMainWindow(HWND window);
HWND MainWindow();
