// Quenvoria's entry point on Windows. Project1 is the name the window's original form gives the
// program's project, kept.
#include <windows.h>

#include "app/Entry_win.h"
#include "ui/win32/Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return app::RunWindowsEntry(instance, win32::CreateMainWindow);
}
