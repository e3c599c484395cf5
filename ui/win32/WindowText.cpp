/*
 * Converts window text between Win32's UTF-16 and the callers' UTF-8.
 */
#include "WindowText.h"

#include "TextEncoding.h"

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // Drops the terminator's slot: "OK" needs three characters, keeps two.
    text.resize(static_cast<std::size_t>(copied));
    return Narrow(text);
}

void SetTextOf(HWND window, std::string_view text) {
    SetWindowTextW(window, Widen(text).c_str());
}
