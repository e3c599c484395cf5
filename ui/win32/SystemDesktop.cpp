#include "ui/win32/SystemDesktop.h"

#include <commctrl.h>
#include <shellapi.h>

#include "form/ErrorGuard.h"
#include "generated/BuildInfo.h"
#include "ui/win32/Win32Utilities.h"

namespace win32 {

namespace {

HWND mainWindow = nullptr;

void RunMessageBox(const std::string& text, UINT iconFlags) {
    const std::wstring caption = Widen(BuildInfo::ApplicationTitle);
    // A box with OK alone takes Enter and Esc for OK.
    MessageBoxW(mainWindow, Widen(text).c_str(), caption.c_str(), MB_OK | iconFlags);
}

}  // namespace

void SystemDesktop::ShowMessage(const std::string& text) {
    RunMessageBox(text, 0);
}

void SystemDesktop::ShowError(const std::string& text) {
    RunMessageBox(text, MB_ICONERROR);
}

void SystemDesktop::ShowStartupError(const std::string& text) {
    // A message box offers no Close button alone; a task dialog does. The manifest's common
    // controls 6 provide it.
    const std::wstring content = Widen(text);
    const std::wstring caption = Widen(form::StartupErrorCaption);
    TASKDIALOG_BUTTON close{IDCLOSE, L"Close"};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof(config);
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;  // Esc closes it too
    config.pszWindowTitle = caption.c_str();
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = content.c_str();
    config.cButtons = 1;
    config.pButtons = &close;
    config.nDefaultButton = IDCLOSE;
    TaskDialogIndirect(&config, nullptr, nullptr, nullptr);
}

void SystemDesktop::OpenAddress(const std::string& address) {
    ShellExecuteW(mainWindow, nullptr, Widen(address).c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void SetMainWindow(HWND window) {
    mainWindow = window;
}

HWND MainWindow() {
    return mainWindow;
}

}  // namespace win32
