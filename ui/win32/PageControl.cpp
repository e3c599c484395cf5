/*
 * Adds and reads tabs, keeps the page windows in step with the selected tab, and stands between
 * the controls inside pages and group boxes and the top-level window. What such a control sends
 * reaches its container's procedure, which passes it to the root window and returns the root's
 * answer. Tabs and pages are linked by index alone, so the page list has to follow the order of
 * the tabs. The page area and the tab row are measured from the tabs present, so tabs are added
 * before either is asked for.
 */
#include "ui/win32/PageControl.h"

#include <commctrl.h>

#include "ui/win32/Appearance.h"
#include "ui/win32/Win32Utilities.h"

namespace win32 {

namespace {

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
    // GA_ROOT skips the levels between, so a group box inside a page needs one hop. The message is
    // sent, not posted, because the child waits for the result, such as the brush for a
    // WM_CTLCOLORSTATIC.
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
            // WM_NCDESTROY is the last message a window gets, so the subclass is taken off here;
            // the message still goes on down the chain below.
            RemoveWindowSubclass(box, GroupBoxProcedure, GroupBoxSubclassId);
            break;
        default:
            break;
    }
    return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace

void AddPageTab(HWND tabs, const std::string& caption) {
    std::wstring text = Widen(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    const auto count = SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0);
    SendMessageW(tabs, TCM_INSERTITEMW, static_cast<WPARAM>(count),
                 reinterpret_cast<LPARAM>(&item));
}

void SetPageCaption(HWND tabs, int index, const std::string& caption) {
    std::wstring text = Widen(caption);
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text.data();
    SendMessageW(tabs, TCM_SETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
}

std::string PageCaption(HWND tabs, int index) {
    wchar_t text[256] = {};
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = text;
    item.cchTextMax = static_cast<int>(std::size(text));
    SendMessageW(tabs, TCM_GETITEMW, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    // Read through the item, as the control may point pszText at its own text instead of filling
    // the buffer.
    return Narrow(item.pszText);
}

RECT PageArea(HWND tabs) {
    RECT area;
    GetClientRect(tabs, &area);
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    // A RECT is two points, both moved by the tab control's place: with the control 10 below the
    // parent's top, an area top of 30 becomes 40.
    MapWindowPoints(tabs, GetParent(tabs), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void LimitToTabRow(HWND tabs) {
    RECT client;
    GetClientRect(tabs, &client);
    // The client rectangle stays whole for its width: 400 wide with the page area starting at 28
    // leaves a region of 400 by 28.
    RECT area = client;
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    // The region is in window coordinates; the control has no border, so they are the
    // client's. The system owns the region from here on.
    SetWindowRgn(tabs, CreateRectRgn(0, 0, client.right, area.top), FALSE);
}

void ShowSelectedPage(HWND tabs, const std::vector<HWND>& pages) {
    // With no tab selected this is -1, which matches no index, so all pages are hidden.
    const auto selected = SendMessageW(tabs, TCM_GETCURSEL, 0, 0);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        const bool shown = static_cast<LRESULT>(index) == selected;
        // A hidden control keeps the focus it had, where the keyboard can no longer reach it.
        if (!shown && IsChild(pages[index], GetFocus())) SetFocus(tabs);
        ShowWindow(pages[index], shown ? SW_SHOWNA : SW_HIDE);
    }
}

void SelectFocusedTab(HWND tabs, const std::vector<HWND>& pages) {
    const auto focused = SendMessageW(tabs, TCM_GETCURFOCUS, 0, 0);
    if (focused < 0 || focused == SendMessageW(tabs, TCM_GETCURSEL, 0, 0)) return;
    SendMessageW(tabs, TCM_SETCURSEL, static_cast<WPARAM>(focused), 0);
    // TCM_SETCURSEL sends no TCN_SELCHANGE, so the page has to be switched here.
    ShowSelectedPage(tabs, pages);
}

HWND CreatePage(HWND parent, const RECT& place, int id) {
    const HINSTANCE instance = InstanceOf(parent);
    EnsureWindowClass(instance, PageClassName, PageProcedure);
    return CreateWindowExW(WS_EX_CONTROLPARENT, PageClassName, L"",
                           WS_CHILD | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

void MakeGroupBoxAContainer(HWND groupBox) {
    const LONG_PTR extended = GetWindowLongPtrW(groupBox, GWL_EXSTYLE);
    SetWindowLongPtrW(groupBox, GWL_EXSTYLE, extended | WS_EX_CONTROLPARENT);
    // The same procedure and id install one subclass however often this is called.
    SetWindowSubclass(groupBox, GroupBoxProcedure, GroupBoxSubclassId, 0);
}

}  // namespace win32
