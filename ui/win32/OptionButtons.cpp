/*
 * Reads and sets the options' check state through button messages and remembers in selected_ which
 * one was last counted as chosen. BecameSelected compares the two, so a repeated click on option 2
 * counts once. UnselectAll resets both, so the same option can count again.
 */
#include "OptionButtons.h"

#include "ListIndexError.h"
#include "WindowText.h"

namespace {

bool IsChecked(HWND button) {
    return SendMessageW(button, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

}  // namespace

HWND OptionButtons::Button(int k) const {
    // Options count from 1, the array from 0: option 3 is buttons_[2].
    return ItemAt(buttons_, k - 1);
}

std::string OptionButtons::Caption(int k) const {
    return TextOf(Button(k));
}

void OptionButtons::SetCaption(int k, const std::string& caption) {
    SetTextOf(Button(k), caption);
}

void OptionButtons::Enable(bool enabled) {
    for (HWND button : buttons_) EnableWindow(button, enabled);
}

bool OptionButtons::AnySelected() const {
    for (HWND button : buttons_) {
        if (IsChecked(button)) return true;
    }
    return false;
}

void OptionButtons::UnselectAll() {
    for (HWND button : buttons_) {
        SendMessageW(button, BM_SETCHECK, BST_UNCHECKED, 0);
        const LONG_PTR style = GetWindowLongPtrW(button, GWL_STYLE);
        SetWindowLongPtrW(button, GWL_STYLE, style | WS_TABSTOP);
    }
    selected_ = 0;
}

bool OptionButtons::BecameSelected(int k) {
    if (!IsChecked(Button(k)) || selected_ == k) return false;
    selected_ = k;
    return true;
}
