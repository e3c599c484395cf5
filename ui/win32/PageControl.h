#pragma once

#include <windows.h>

#include <string>
#include <vector>

// The page control and the windows that hold other controls: its pages and the group boxes.
namespace win32 {

// The page control is a tab control with button-style tabs (TCS_BUTTONS) at the place the
// window's definition gives it. Its pages are windows of their own beside it, in the same
// parent, laid over the control's page area.
//
// They are not its children: the dialog keyboard does not stop on a window that holds other
// controls (WS_EX_CONTROLPARENT), so a tab control holding its pages could never take the
// focus by Tab. Placed after the tab control, the pages follow it in the Tab order, as the
// window's order wants. The tab control keeps its full size but paints and takes the mouse
// only in its row of tabs (a window region), so it never covers the page on show.

// Adds a tab with `caption` at the end of the row.
void AddPageTab(HWND tabs, const std::string& caption);
void SetPageCaption(HWND tabs, int index, const std::string& caption);
std::string PageCaption(HWND tabs, int index);

// The area the pages fill, in the coordinates of the tab control's parent.
RECT PageArea(HWND tabs);

// Lets the tab control paint and take the mouse only above its page area.
void LimitToTabRow(HWND tabs);

// Selects the tab that has the keyboard focus, as Space presses a button-style tab, and shows
// its page.
void SelectFocusedTab(HWND tabs, const std::vector<HWND>& pages);

// Shows the page of the selected tab and hides the others (`pages` in tab order).
void ShowSelectedPage(HWND tabs, const std::vector<HWND>& pages);

// Windows that hold other controls of the main window: the pages of the page control (window
// class TTabSheet) and the group boxes. The controls they hold report to their parent, but the
// handlers live in the top-level window, so both kinds pass their children's notifications
// and colour requests on to it. Both fill their background with the window's colour and let
// the dialog keyboard (Tab, arrow keys) walk into them (WS_EX_CONTROLPARENT).

// The window class of the pages.
inline constexpr const wchar_t* PageClassName = L"TTabSheet";

// Creates a page at `place` in `parent`, hidden until it is shown.
HWND CreatePage(HWND parent, const RECT& place, int id);

// Makes a BS_GROUPBOX button a container as described above.
void MakeGroupBoxAContainer(HWND groupBox);

}  // namespace win32
