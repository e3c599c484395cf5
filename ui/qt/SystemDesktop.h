#pragma once

#include <QString>
#include <functional>

class QAbstractButton;

// Where the program meets the desktop: its modal boxes and the web addresses it hands to the
// browser. Everything goes through the Desktop installed here, so tests can record what the
// program would show or open instead of waiting for a person or starting a browser.
class Desktop {
  public:
    virtual ~Desktop() = default;
    // A modal message: one OK button, no icon, captioned with the application title; returns
    // once dismissed.
    virtual void ShowMessage(const QString& text) = 0;
    // The report of an error that ended a handler: critical icon, one OK button; `text` is
    // shown as given.
    virtual void ShowError(const QString& text) = 0;
    // Hands an address to the default browser. Whether a browser opens is never examined.
    virtual void OpenAddress(const QString& address) = 0;
};

// The real desktop: message boxes and the system's default browser.
class SystemDesktop : public Desktop {
  public:
    void ShowMessage(const QString& text) override;
    void ShowError(const QString& text) override;
    void OpenAddress(const QString& address) override;
};

// The desktop in use; a SystemDesktop unless another one is installed.
Desktop& CurrentDesktop();
// Installs `desktop` (nullptr restores the system's) and returns the one it replaces.
Desktop* InstallDesktop(Desktop* desktop);

// An error's message as the error box shows it: a full stop is added when the last character
// has a code above that of ".", so a message ending in "." or a space is left alone.
QString ErrorBoxText(const QString& message);

// Every event handler of the window runs through RunHandler. An error that ends a handler is
// shown in an error box and the program goes on; no exception ever reaches Qt's event loop.
//
// A handler started by RaiseClick (a click the program itself raises) is part of the handler
// that raised it: its error abandons the raising handler too and is reported once, by the
// outermost guard.
void RunHandler(const std::function<void()>& handler);

// Runs the click handlers of `button` now, even when it is hidden or disabled, and rethrows
// the error that ended them, if any.
void RaiseClick(QAbstractButton& button);
