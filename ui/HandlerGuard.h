#pragma once

#include <functional>

class QAbstractButton;

// Every event handler of the window runs through RunHandler. An error that ends a handler is
// shown in an error box and the program goes on; no exception ever reaches Qt's event loop.
//
// A handler started by RaiseClick (a click the program itself raises) is part of the handler
// that raised it: its error abandons the raising handler too and is reported once, by the
// outermost guard.
void RunHandler(const std::function<void()>& handler);

// Runs the click handlers of `button` now, even when it is hidden or disabled, and rethrows
// the error that ended them, if any.
void RaiseClick(QAbstractButton& button);
