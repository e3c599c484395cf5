/*
 * Steers the keyboard focus by native means: stacking order decides where Tab goes, BM_CLICK
 * stands in for a press of Enter, and a remembered handle brings the focus back after
 * deactivation. ArrangeTabOrder needs the controls and pages to exist already. WindowKeyboard
 * holds plain window handles and owns none of them.
 */
#include "ui/win32/WindowKeyboard.h"

#include <map>

#include "form/FormDefinition.h"

namespace win32 {

namespace {

// Stacks `window` right below `previous`, so that it comes next in its parent's order.
void PlaceAfter(HWND window, HWND previous) {
    SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

bool IsPushButton(HWND window) {
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    const LONG_PTR type = GetWindowLongPtrW(window, GWL_STYLE) & BS_TYPEMASK;
    return lstrcmpiW(className, L"Button") == 0 &&
           (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

}  // namespace

void ArrangeTabOrder(const MainWindowControls& controls) {
    std::map<HWND, HWND> lastInParent;
    for (const form::Control* control : form::TabOrder()) {
        const HWND window = controls.Named(control->Name);
        // Each parent has its own chain, held by reference so that changing last updates the map.
        // With A and C in one parent and B in another, C is placed after A, while B starts a chain
        // of its own.
        HWND& last = lastInParent[GetParent(window)];
        if (last != nullptr) PlaceAfter(window, last);
        last = window;
        if (control->Kind != form::ControlKind::PageControl) continue;
        for (const HWND page : controls.Pages) {
            PlaceAfter(page, last);
            last = page;
        }
    }
}

void UnselectOption(HWND option) {
    SendMessageW(option, BM_SETCHECK, BST_UNCHECKED, 0);
    // Read after the uncheck, which can itself alter the tab stop bit.
    const LONG_PTR style = GetWindowLongPtrW(option, GWL_STYLE);
    SetWindowLongPtrW(option, GWL_STYLE, style | WS_TABSTOP);
}

void WindowKeyboard::PressFocusedButton() const {
    const HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(window_, focus) || !IsWindowEnabled(focus)) return;
    if (IsPushButton(focus)) SendMessageW(focus, BM_CLICK, 0, 0);
}

void WindowKeyboard::OnActivate(bool active) {
    if (!active) {
        const HWND focus = GetFocus();
        if (IsChild(window_, focus)) focusWhenInactive_ = focus;
        return;
    }
    HWND target = focusWhenInactive_;
    // The remembered control may have been destroyed since, so its handle is tested before it gets
    // the focus.
    if (!IsWindow(target) || !IsChild(window_, target)) {
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    }
    if (target != nullptr) SetFocus(target);
}

}  // namespace win32
