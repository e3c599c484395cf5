/*
 * Measures the label's text with its own font, then resizes the label to the result.
 */
#include "WrappedLabel.h"

#include <string>

void FitLabelToWrappedText(HWND label, int wrapWidth) {
    const int length = GetWindowTextLengthW(label);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(label, text.data(), length + 1);

    HDC dc = GetDC(label);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(label, WM_GETFONT, 0, 0));
    // WM_GETFONT yields null when the control uses the system font.
    const HGDIOBJ previous = SelectObject(dc, font != nullptr ? font : GetStockObject(SYSTEM_FONT));
    RECT bounds{0, 0, wrapWidth, 0};
    // DT_CALCRECT draws nothing; it only adjusts bounds, whose height starts at zero.
    DrawTextW(dc, text.c_str(), length, &bounds, LabelTextFormat | DT_CALCRECT);
    SelectObject(dc, previous);
    ReleaseDC(label, dc);

    SetWindowPos(label, nullptr, 0, 0, bounds.right - bounds.left, bounds.bottom - bounds.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}
