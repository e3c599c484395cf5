/*
 * Checks how RunHandler turns a handler's exceptions into error boxes, and how RaiseClick behaves
 * when one handler sets off another's click. Errors land in a RecordingDesktop that each test
 * creates first. ButtonWindow supplies a real window procedure, so that a click takes the path
 * through WM_COMMAND and a nested guard.
 */
#include "HandlerGuard.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

#include "RecordingDesktop.h"
#include "ResourceErrors.h"

namespace {

TEST(RunHandler, AHandlerThatEndsNormallyShowsNothing) {
    RecordingDesktop desktop;
    bool ran = false;
    RunHandler([&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(desktop.errors.empty());
}

TEST(RunHandler, AnErrorEndsTheHandlerAtTheFailingStepAndIsShownWithTheFullStopRule) {
    RecordingDesktop desktop;
    int steps = 0;
    RunHandler([&] {
        ++steps;
        throw ResourceNotFoundError("JpgImage_37");
        // Never reached; it would make the count 2 if the handler went on after the error.
        ++steps;
    });
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"Resource JpgImage_37 not found."});
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(RunHandler, ErrorsOfEveryKindAreCaught) {
    RecordingDesktop desktop;
    RunHandler([] { throw std::out_of_range("List index out of bounds (36)"); });
    // An int has no what() text, so the fixed message is expected.
    RunHandler([] { throw 42; });
    EXPECT_EQ(desktop.errors,
              (std::vector<std::string>{"List index out of bounds (36)", "Unknown error."}));
}

// A window with one push button, whose click runs `onClick` through the guard, as the main
// window's handlers do. A message-only window: the test needs no screen.
class ButtonWindow {
  public:
    explicit ButtonWindow(std::function<void()> onClick) : onClick_(std::move(onClick)) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = Procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = L"QuenvoriaGuardTestWindow";
        // The class stays registered after the first window; for later ones this call fails and
        // the existing class serves.
        RegisterClassW(&windowClass);
        parent_ = CreateWindowExW(0, windowClass.lpszClassName, L"", 0, 0, 0, 100, 100,
                                  HWND_MESSAGE, nullptr, windowClass.hInstance, this);
        // Created without WS_VISIBLE, so the button is hidden. For a child window the menu
        // argument carries the control id.
        button_ = CreateWindowExW(0, L"BUTTON", L"Load", WS_CHILD | BS_PUSHBUTTON, 0, 0, 50, 20,
                                  parent_, reinterpret_cast<HMENU>(ButtonId), nullptr, nullptr);
    }
    // Destroying the parent destroys the button with it.
    ~ButtonWindow() { DestroyWindow(parent_); }

    HWND Button() const { return button_; }

  private:
    static constexpr int ButtonId = 101;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
            SetWindowLongPtrW(window, GWLP_USERDATA,
                              reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        }
        // Null until WM_NCCREATE has stored the pointer. It is used only for the button's click,
        // which cannot come before the button exists.
        auto* self = reinterpret_cast<ButtonWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // The low word of wParam holds the control id and the high word the notification code.
        if (message == WM_COMMAND && LOWORD(wParam) == ButtonId && HIWORD(wParam) == BN_CLICKED) {
            RunHandler(self->onClick_);
            return 0;
        }
        return DefWindowProcW(window, message, wParam, lParam);
    }

    std::function<void()> onClick_;
    HWND parent_ = nullptr;
    HWND button_ = nullptr;
};

TEST(RaiseClick, RunsTheClickHandlerOfAHiddenDisabledButton) {
    RecordingDesktop desktop;
    int clicks = 0;
    ButtonWindow window([&] { ++clicks; });
    ASSERT_NE(window.Button(), nullptr);
    EnableWindow(window.Button(), FALSE);
    RunHandler([&] { RaiseClick(window.Button()); });
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(desktop.errors.empty());
}

// Two guards are active here, one around the raising handler and one in the window procedure. The
// error must end the outer handler too, and yet be recorded exactly once.
TEST(RaiseClick, TheClickErrorAbandonsTheRaisingHandlerAndIsShownOnce) {
    RecordingDesktop desktop;
    ButtonWindow window([] { throw ResourceNotFoundError("JpgImage_37"); });
    bool raisingHandlerWentOn = false;
    RunHandler([&] {
        RaiseClick(window.Button());
        raisingHandlerWentOn = true;
    });
    EXPECT_FALSE(raisingHandlerWentOn);
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"Resource JpgImage_37 not found."});
}

TEST(RaiseClick, AClickByTheUserReportsItsOwnError) {
    RecordingDesktop desktop;
    ButtonWindow window([] { throw std::runtime_error("broken"); });
    // A click that reaches the window procedure from the system, not raised by a handler.
    SendMessageW(GetParent(window.Button()), WM_COMMAND,
                 MAKEWPARAM(GetDlgCtrlID(window.Button()), BN_CLICKED),
                 reinterpret_cast<LPARAM>(window.Button()));
    // With no raising handler around it, the procedure's own guard shows the error, adding the
    // full stop.
    EXPECT_EQ(desktop.errors, std::vector<std::string>{"broken."});
}

}  // namespace
