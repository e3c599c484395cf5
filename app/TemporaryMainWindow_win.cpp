/*
 * Registers a window class, creates and shows one window of it, and lets the window procedure turn
 * that window's destruction into the end of the message loop.
 */
#include "TemporaryMainWindow_win.h"

#include <string>

#include "BuildInfo.h"
#include "FormDefinition.h"
#include "TextEncoding.h"

namespace {

constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK TemporaryWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The posted WM_QUIT makes GetMessageW return 0; without it the loop would keep waiting after
    // the window is gone.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

HWND CreateTemporaryMainWindow(HINSTANCE instance) {
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = TemporaryWindowProc;
    windowClass.hInstance = instance;
    windowClass.hIcon = LoadIconW(instance, L"MAINICON");
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    // A system colour used as a class brush is given as its index plus one.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"QuenvoriaTemporaryMainWindow";
    RegisterClassExW(&windowClass);

    // The rectangle starts as the client area and grows outwards by the frame, so its left and top
    // turn negative and the outer size is the difference of the edges.
    RECT frame{0, 0, form::ClientWidth, form::ClientHeight};
    AdjustWindowRectEx(&frame, FrameStyle, FALSE, 0);
    const std::wstring caption =
        Widen(form::WindowCaption(BuildInfo::ApplicationTitle, BuildInfo::VersionText));
    HWND window = CreateWindowExW(0, windowClass.lpszClassName, caption.c_str(), FrameStyle,
                                  CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                  frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    if (window != nullptr) ShowWindow(window, SW_SHOWNORMAL);
    return window;
}
