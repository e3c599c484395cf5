// A bare Win32 window of the main window's client size (506 x 520) with the same frame: what
// the start-up benchmark compares the program with.
#include <windows.h>

namespace bench {

namespace {

// There is no sizing border or maximize box, so the user cannot change the size. WinMain must use
// this same style to work out the frame and to create the window, or the client area would differ
// from 506 x 520.
constexpr DWORD FrameStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;

LRESULT CALLBACK BareWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // DefWindowProcW answers WM_CLOSE by destroying the window, which leads here. Without the quit
    // message the loop in WinMain would wait on with no window left.
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace

}  // namespace bench

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = bench::BareWindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = L"BareWindow";
    RegisterClassW(&windowClass);
    RECT frame{0, 0, 506, 520};
    // Grows the client rectangle outwards, so left and top turn negative and the outer size has to
    // be taken as differences.
    AdjustWindowRect(&frame, bench::FrameStyle, FALSE);
    HWND window = CreateWindowW(windowClass.lpszClassName, L"Bare window", bench::FrameStyle,
                                CW_USEDEFAULT, CW_USEDEFAULT, frame.right - frame.left,
                                frame.bottom - frame.top, nullptr, nullptr, instance, nullptr);
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
