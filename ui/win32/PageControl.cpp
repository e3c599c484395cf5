#include "PageControl.h"

#include <commctrl.h>

#include "TextEncoding.h"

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
    return Narrow(item.pszText);
}

RECT PageArea(HWND tabs) {
    RECT area;
    GetClientRect(tabs, &area);
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    MapWindowPoints(tabs, GetParent(tabs), reinterpret_cast<POINT*>(&area), 2);
    return area;
}

void LimitToTabRow(HWND tabs) {
    RECT client;
    GetClientRect(tabs, &client);
    RECT area = client;
    SendMessageW(tabs, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
    // The region is in window coordinates; the control has no border, so they are the
    // client's. The system owns the region from here on.
    SetWindowRgn(tabs, CreateRectRgn(0, 0, client.right, area.top), FALSE);
}

void ShowSelectedPage(HWND tabs, const std::vector<HWND>& pages) {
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
    ShowSelectedPage(tabs, pages);
}
