#pragma once

#include <exception>
#include <functional>
#include <string>

// The error guard every front end (the Qt window, the Win32 window and the web page) runs each
// event handler through, free of any toolkit.
namespace form {

// An error's message as the error box shows it (UTF-8): a full stop is added when the last
// character has a code above that of ".", so a message ending in "." or a space is left alone.
std::string ErrorBoxText(const std::string& message);

// The message of the start-up error box when the visual style `name` is not among the styles
// the program carries, and the box's caption on the desktop.
std::string StyleNotFoundMessage(const std::string& name);
inline constexpr const char* StartupErrorCaption = "Error";

// Shows the text of an error box; the window's desktop layer does it.
using ErrorShower = std::function<void(const std::string& text)>;

// Runs the window's handlers so that no error reaches the toolkit's event loop. One guard
// serves one window: the controller owns it, and the window's own work that may run a handler
// goes through it too.
class ErrorGuard {
  public:
    ErrorGuard() = default;
    ErrorGuard(const ErrorGuard&) = delete;
    ErrorGuard& operator=(const ErrorGuard&) = delete;

    // Runs `handler`. An error that ends it is shown through `showError`, with the full-stop
    // rule, and goes no further.
    //
    // A handler started by RunRaisedClick (a click the program itself raises) is part of the
    // handler that raised it: its error abandons the raising handler too and is shown once, by
    // the outermost Run.
    void Run(const std::function<void()>& handler, const ErrorShower& showError);

    // Runs `deliverClick`, which hands a click to the button's handlers at once, and rethrows
    // the error that ended them, if any. However delivery ends, the guard is back as it was
    // before, so an error of a later handler is shown as usual.
    void RunRaisedClick(const std::function<void()>& deliverClick);

  private:
    // Program-raised clicks in progress, and the error one of them ended with. The error is
    // carried across the toolkit's frames instead of being thrown through them.
    int raisedClickDepth_ = 0;
    std::exception_ptr raisedClickError_;
};

}  // namespace form
