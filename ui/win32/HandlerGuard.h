#pragma once

#include <windows.h>

#include <functional>

// Every event handler of the window runs through RunHandler. An error that ends a handler is
// shown in the error box of the current desktop (caption "Quenvoria", error icon, the message
// with the full-stop rule) and the program goes on; no exception ever leaves a window
// procedure.
//
// A handler started by RaiseClick (a click the program itself raises) is part of the handler
// that raised it: its error abandons the raising handler too and is reported once, by the
// outermost guard.
void RunHandler(const std::function<void()>& handler);

// Sends `button`'s parent the button's click notification now (WM_COMMAND with BN_CLICKED),
// even when the button is hidden or disabled, and rethrows the error that ended the click's
// handler, if any.
void RaiseClick(HWND button);
