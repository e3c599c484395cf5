#include "HandlerGuard.h"

#include <exception>
#include <string>

#include "Desktop.h"
#include "ErrorBoxText.h"

namespace {

// Program-raised clicks in progress, and the error one of them ended with. The error is
// carried across the window procedure instead of being thrown through the system's frames.
int raisedClickDepth = 0;
std::exception_ptr raisedClickError;

std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

}  // namespace

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        if (raisedClickDepth > 0) {
            raisedClickError = std::current_exception();
            return;
        }
        // Showing the box must not throw either: it runs inside a window procedure.
        try {
            CurrentDesktop().ShowError(ErrorBoxText(MessageOf(std::current_exception())));
        } catch (...) {
        }
    }
}

void RaiseClick(HWND button) {
    const WPARAM command = MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED);
    ++raisedClickDepth;
    SendMessageW(GetParent(button), WM_COMMAND, command, reinterpret_cast<LPARAM>(button));
    --raisedClickDepth;
    if (raisedClickError) {
        std::exception_ptr error = raisedClickError;
        raisedClickError = nullptr;
        std::rethrow_exception(error);
    }
}
