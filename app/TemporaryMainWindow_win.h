#pragma once

#include <windows.h>

// TEMPORARY: an empty main window standing in for TForm1 until the Win32 main window exists.
// It has the main window's caption, client size and frame, and closing it ends the loop.
HWND CreateTemporaryMainWindow(HINSTANCE instance);
