#pragma once

#include <functional>

class QWidget;

// Runs `action` once, when `widget` is first shown (before it is painted), and never again.
// Work for controls on pages the user may never open waits until it is needed, so it costs
// nothing at start-up.
void RunOnFirstShow(QWidget& widget, std::function<void()> action);
