#include "HandlerGuard.h"

#include <string>

#include "Desktop.h"
#include "ErrorGuard.h"

void RunHandler(const std::function<void()>& handler) {
    form::RunHandler(handler, [](const std::string& text) {
        // Showing the box must not throw either: it runs inside a window procedure.
        try {
            CurrentDesktop().ShowError(text);
        } catch (...) {
        }
    });
}

void RaiseClick(HWND button) {
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED);
    form::RunRaisedClick([&] {
        SendMessageW(GetParent(button), WM_COMMAND, command, reinterpret_cast<LPARAM>(button));
    });
}
