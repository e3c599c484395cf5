#pragma once

#include <memory>
#include <string>

#include "tests/support/window/WindowDriver.h"
#include "ui/qt/Unit1.h"

namespace qt {

// A Qt window on screen, driven offscreen with the mouse and keyboard events of QTest, for the
// window suite.
std::unique_ptr<window_suite::WindowDriver> OpenQtWindow(const window_suite::PlateFaults& faults,
                                                         form::Desktop& desktop);

// The window a driver of OpenQtWindow drives.
TForm1& FormOf(window_suite::WindowDriver& driver);

// The name of the control that has the keyboard focus: the page control for its row of tabs.
std::string FocusedControlName();

}  // namespace qt
