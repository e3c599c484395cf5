// Quenvoria's entry point on Windows.
#include <windows.h>

#include "Entry_win.h"
#include "TemporaryMainWindow_win.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    return RunWindowsEntry(instance, CreateTemporaryMainWindow);
}
