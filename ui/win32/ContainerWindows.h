#pragma once

#include <windows.h>

// Windows that hold other controls of the main window: the pages of the page control (window
// class TTabSheet) and the group boxes. The controls they hold report to their parent, but the
// handlers live in the top-level window, so both kinds pass their children's notifications
// and colour requests on to it. Both fill their background with the window's colour and let
// the dialog keyboard (Tab, arrow keys) walk into them (WS_EX_CONTROLPARENT).

// Creates a page at `place` in `parent`, hidden until it is shown.
HWND CreatePage(HWND parent, const RECT& place, int id);

// Makes a BS_GROUPBOX button a container as described above.
void MakeGroupBoxAContainer(HWND groupBox);
