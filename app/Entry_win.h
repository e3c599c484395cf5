#pragma once

#include <windows.h>

#include <functional>

#include "form/Desktop.h"

namespace app {

// Creates the main window on `desktop`, shown, and returns it; null when it cannot be made.
using MainWindowMaker = std::function<HWND(HINSTANCE instance, form::Desktop& desktop)>;

// Everything the Windows entry does: the single-instance guard, the common controls, the
// visual style, the main window and the message loop, all on the system's desktop. Returns the
// process's exit code, 0.
int RunWindowsEntry(HINSTANCE instance, const MainWindowMaker& makeMainWindow);

}  // namespace app
