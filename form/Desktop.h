#pragma once

#include <string>

// Where the program meets the desktop besides its own window: modal boxes and the web addresses
// it hands to the browser. Each front end implements it with its toolkit and hands it to the
// controller with the window; tests hand in recorders instead, which note what the program would
// show or open instead of waiting for a person or starting a browser.
namespace form {

class Desktop {
  public:
    virtual ~Desktop() = default;
    // A modal message: one OK button (also the default and the cancel button), no icon,
    // captioned with the application title; returns once the user has dismissed it.
    virtual void ShowMessage(const std::string& text) = 0;
    // The report of an error that ended a handler: error icon, one OK button, captioned with
    // the application title; `text` is shown as given (see ErrorBoxText).
    virtual void ShowError(const std::string& text) = 0;
    // The report of a start-up check that failed, after which the program goes on: on the
    // desktop, the box the platform raises when the visual style is missing (caption "Error",
    // error icon, one Close button, no owner); on the online test page, a notice above the test
    // when the browser lets it keep nothing.
    virtual void ShowStartupError(const std::string& text) = 0;
    // Hands `address` to the default browser. Whether one opens is never examined.
    virtual void OpenAddress(const std::string& address) = 0;
};

}  // namespace form
