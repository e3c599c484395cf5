/*
 * Takes the system colours first and lets an active style replace them, passing each as the
 * fallback for its own lookup. Filling instead borrows a brush from the root window by message and
 * does not delete it, since it remains that window's to free.
 */
#include "WindowColours.h"

#include "StylePalette.h"

WindowColours CurrentWindowColours() {
    WindowColours colours{GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_WINDOWTEXT)};
    if (const StylePalette* style = ActiveStyle()) {
        colours.Face = style->Colour("Face", colours.Face);
        colours.Text = style->Colour("Text", colours.Text);
    }
    return colours;
}

void FillWithWindowBackground(HWND control, HDC dc, const RECT& area) {
    const LPARAM from = reinterpret_cast<LPARAM>(control);
    const HWND top = GetAncestor(control, GA_ROOT);
    auto brush = reinterpret_cast<HBRUSH>(
        SendMessageW(top, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), from));
    FillRect(dc, &area, brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE));
}
