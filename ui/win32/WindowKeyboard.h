#pragma once

#include <windows.h>

#include "ui/win32/FormBuilder.h"

// The main window's keyboard, as in a dialog: Tab in the order of the window's definition,
// Enter on the focused push button, and the focus kept across deactivation. The program's
// message loop hands the keys to the dialog keyboard (IsDialogMessageW) first.
namespace win32 {

// Stacks each control that takes the focus by Tab right after the one before it in
// form::TabOrder() that shares its native parent: the dialog keyboard visits a parent's
// controls in stacking order. A page control is followed by its pages, which hold the controls
// that come after it. Controls without a tab stop keep their places.
void ArrangeTabOrder(const MainWindowControls& controls);

// Unselects an option without a notification. With none selected, the option is a tab stop
// again: a selected auto radio button takes its group's only tab stop.
void UnselectOption(HWND option);

class WindowKeyboard {
  public:
    explicit WindowKeyboard(HWND window) : window_(window) {}

    // Enter presses the focused push button, as Space does; elsewhere it does nothing.
    void PressFocusedButton() const;
    // The focus leaves with the window and comes back where it was, or to the first control of
    // the Tab order.
    void OnActivate(bool active);

  private:
    HWND window_;
    HWND focusWhenInactive_ = nullptr;
};

}  // namespace win32
