// Quenvoria's entry point on Windows.
#include <windows.h>

#include "app/Entry_win.h"
#include "ui/win32/Unit1.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return app::RunWindowsEntry(instance, win32::CreateMainWindow);
}
