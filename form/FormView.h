#pragma once

#include <string>
#include <string_view>

namespace form {

// What the controller asks of a toolkit's window. Controls are named as in the window's
// definition; the window itself is WindowName.
class FormView {
  public:
    virtual ~FormView() = default;
    // Caption of a button, option or page; text of the edit.
    virtual std::string Text(std::string_view control) const = 0;
    // For WindowName: the window caption; for a page: its tab caption.
    virtual void SetText(std::string_view control, const std::string& text) = 0;
    // StatusBar1: 0 progress, 1 count.
    virtual void SetPanelText(int panel, const std::string& text) = 0;
    // Raises no event.
    virtual void SetChecked(std::string_view control, bool checked) = 0;
    virtual void SetEnabled(std::string_view control, bool enabled) = 0;
    virtual int ItemCount(std::string_view listBox) const = 0;
    virtual std::string ItemText(std::string_view listBox, int index) const = 0;
    // Delivers the control's click to its handler now, as the toolkit would, even when it is
    // hidden or disabled.
    virtual void RaiseClick(std::string_view control) = 0;
    // Shows plate n in Image1; throws when it cannot; the previous plate then stays.
    virtual void LoadPlate(int plateNumber) = 0;
    virtual void Close() = 0;
};

}  // namespace form
