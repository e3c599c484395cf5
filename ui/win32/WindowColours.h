#pragma once

#include <windows.h>

// The colours the main window paints its own surfaces with (its background, the pages, the
// group boxes, the labels and the picture boxes around their pictures): those of the active
// visual style, or the system's button-face and window-text colours without one.
struct WindowColours {
    COLORREF Face;
    COLORREF Text;
};

WindowColours CurrentWindowColours();

// Fills `area` of `dc` with the brush the top-level window of `control` hands out for static
// controls (WM_CTLCOLORSTATIC), so every surface of the window shares one background.
void FillWithWindowBackground(HWND control, HDC dc, const RECT& area);
