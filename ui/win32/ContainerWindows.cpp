/*
 * Makes pages and group boxes work as containers inside the main window. Both pass the messages of
 * their child controls on to the top-level window, so its procedure handles commands and colours
 * however deeply a control is nested. Both also erase their background with that window's brush.
 * Pages have a window class of their own, while group boxes are existing controls that get a
 * subclass procedure.
 */
#include "ContainerWindows.h"

#include <commctrl.h>

#include "WindowClass.h"
#include "WindowColours.h"

namespace {

constexpr const wchar_t* PageClassName = L"TTabSheet";
constexpr UINT_PTR GroupBoxSubclassId = 1;

// What a child control sends its parent and the top-level window answers.
bool IsForChildren(UINT message) {
    switch (message) {
        case WM_COMMAND:
        case WM_NOTIFY:
        case WM_DRAWITEM:
        case WM_CTLCOLORBTN:
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORLISTBOX:
            return true;
        default:
            return false;
    }
}

LRESULT PassToTopLevel(HWND container, UINT message, WPARAM wParam, LPARAM lParam) {
    // GA_ROOT skips all containers in between. The parameters go on unchanged and the result goes
    // back to the control, which needs it for the brush of a WM_CTLCOLOR message.
    return SendMessageW(GetAncestor(container, GA_ROOT), message, wParam, lParam);
}

void EraseBackground(HWND container, HDC dc) {
    RECT client;
    GetClientRect(container, &client);
    FillWithWindowBackground(container, dc, client);
}

LRESULT CALLBACK PageProcedure(HWND page, UINT message, WPARAM wParam, LPARAM lParam) {
    if (IsForChildren(message)) return PassToTopLevel(page, message, wParam, lParam);
    if (message == WM_ERASEBKGND) {
        EraseBackground(page, reinterpret_cast<HDC>(wParam));
        // Nonzero tells Windows that the background is done.
        return 1;
    }
    return DefWindowProcW(page, message, wParam, lParam);
}

LRESULT CALLBACK GroupBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                   DWORD_PTR) {
    if (IsForChildren(message)) return PassToTopLevel(box, message, wParam, lParam);
    switch (message) {
        case WM_ERASEBKGND:
            // A group box draws only its frame and caption; what lies inside is filled here.
            EraseBackground(box, reinterpret_cast<HDC>(wParam));
            return 1;
        case WM_NCDESTROY:
            // The subclass has to be removed before the window is gone; the message still goes on
            // to the control's own procedure below.
            RemoveWindowSubclass(box, GroupBoxProcedure, GroupBoxSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

HWND CreatePage(HWND parent, const RECT& place, int id) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    // The class must exist before a window of it can be created.
    EnsureWindowClass(instance, PageClassName, PageProcedure);
    // The page starts hidden, as WS_VISIBLE is not among its styles. CreateWindowExW takes a width
    // and height, so a place from 10 to 110 gives 100.
    return CreateWindowExW(WS_EX_CONTROLPARENT, PageClassName, L"",
                           WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void MakeGroupBoxAContainer(HWND groupBox) {
    const LONG_PTR extended = GetWindowLongPtrW(groupBox, GWL_EXSTYLE);
    // WS_EX_CONTROLPARENT lets dialog keyboard navigation step into the box's children; the other
    // extended styles are kept.
    SetWindowLongPtrW(groupBox, GWL_EXSTYLE, extended | WS_EX_CONTROLPARENT);
    SetWindowSubclass(groupBox, GroupBoxProcedure, GroupBoxSubclassId, 0);
}
