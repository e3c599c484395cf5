#pragma once

#include <string>
#include <string_view>

// What the controller asks of the window a toolkit builds from the definition. Controls are
// named as the definition names them; the window itself is form::WindowName. Each front end
// implements it with its own controls, and nothing more.
namespace form {

class FormView {
  public:
    virtual ~FormView() = default;

    // The caption of a button, option or page, or the text of an edit.
    virtual std::string Text(std::string_view control) const = 0;
    // Sets a caption: for the window, its title; for a page, its tab.
    virtual void SetText(std::string_view control, const std::string& text) = 0;
    // Sets the text of status bar panel 0 (progress) or 1 (count).
    virtual void SetPanelText(int panel, const std::string& text) = 0;
    // Selects or unselects an option without that counting as the user's choice: no handler
    // runs.
    virtual void SetChecked(std::string_view control, bool checked) = 0;
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;

    // The items of a list box; ItemText is asked only for 0 <= index < ItemCount.
    virtual int ItemCount(std::string_view listBox) const = 0;
    virtual std::string ItemText(std::string_view listBox, int index) const = 0;

    // Delivers a click of the control to its handler now, by the same path as the user's
    // click, even while the control is hidden or disabled.
    virtual void RaiseClick(std::string_view control) = 0;
    // Shows plate n in the plate box. Throws when the plate is missing or cannot be decoded;
    // the previous plate then stays.
    virtual void LoadPlate(int plateNumber) = 0;
    // Closes the window, which ends the program.
    virtual void Close() = 0;
};

}  // namespace form
