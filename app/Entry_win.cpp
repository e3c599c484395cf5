#include "app/Entry_win.h"

#include <commctrl.h>
#include <objbase.h>

#include "app/SingleInstanceGuard.h"
#include "app/VisualStyle_win.h"
#include "generated/BuildInfo.h"
#include "ui/win32/SystemDesktop.h"

namespace app {

namespace {

void InitialiseCommonControls() {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof(controls);
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES | ICC_TAB_CLASSES | ICC_BAR_CLASSES;
    InitCommonControlsEx(&controls);
}

// Runs until the main window is destroyed. The dialog keyboard (Tab, arrow keys, Space)
// works in the main window as in a dialog.
void RunMessageLoop(HWND mainWindow) {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        if (IsWindow(mainWindow) && IsDialogMessageW(mainWindow, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

int RunWindowsEntry(HINSTANCE instance, const MainWindowMaker& makeMainWindow) {
    // Another copy runs, or the guard cannot be made: end at once, no window, no message.
    if (ClaimSingleInstance(BuildInfo::SingleInstanceName) != InstanceClaim::First) return 0;

    InitialiseCommonControls();
    // The picture decoder is a COM component; the one thread is a single-threaded apartment.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // The boxes and the shell for the whole run, the window's among them.
    static win32::SystemDesktop desktop;
    ActivateVisualStyle(BuildInfo::VisualStyleName, desktop);

    HWND mainWindow = makeMainWindow(instance, desktop);
    if (mainWindow == nullptr) return 0;
    win32::SetMainWindow(mainWindow);
    RunMessageLoop(mainWindow);
    win32::SetMainWindow(nullptr);
    return 0;
}

}  // namespace app
