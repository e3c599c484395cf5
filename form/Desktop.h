#pragma once

#include <string>

namespace form {

// Modal boxes and links, one seam for every front end; tests install a recorder.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // Modal, one OK button, captioned with the title; returns once dismissed.
    virtual void ShowMessage(const std::string& text) = 0;
    // The error box of a handler's error, text as given.
    virtual void ShowError(const std::string& text) = 0;
    virtual void ShowStartupError(const std::string& text) = 0;
    virtual void OpenAddress(const std::string& address) = 0;
};

// The installed desktop, else the front end's system desktop.
Desktop& CurrentDesktop();
// Returns the previous; nullptr restores the system's.
Desktop* InstallDesktop(Desktop* desktop);
// Defined by each front end.
Desktop& SystemDesktop();

}  // namespace form
