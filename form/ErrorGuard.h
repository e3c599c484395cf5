#pragma once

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

// Runs `handler`. An error that ends it is shown through `showError`, with the full-stop rule,
// and goes no further: no exception reaches the toolkit's event loop.
//
// A handler started by RunRaisedClick (a click the program itself raises) is part of the
// handler that raised it: its error abandons the raising handler too and is shown once, by the
// outermost guard.
void RunHandler(const std::function<void()>& handler, const ErrorShower& showError);

// Runs `deliverClick`, which hands a click to the button's handlers at once, and rethrows the
// error that ended them, if any.
void RunRaisedClick(const std::function<void()>& deliverClick);

}  // namespace form
