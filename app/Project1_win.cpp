// Quenvoria's entry point on Windows.
#include <windows.h>

#include "Entry_win.h"
#include "Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return app::RunWindowsEntry(instance, win32::CreateMainWindow);
}
