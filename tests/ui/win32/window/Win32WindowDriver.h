#pragma once

#include <windows.h>

#include <memory>

#include "tests/support/window/WindowDriver.h"
#include "ui/win32/Plates.h"
#include "ui/win32/Unit1.h"

namespace win32 {

// A Win32 window on screen, driven with the messages the system sends when a person uses it,
// for the window suite.
std::unique_ptr<window_suite::WindowDriver> OpenWin32Window(const window_suite::PlateFaults& faults,
                                                            form::Desktop& desktop);

// The window a driver of OpenWin32Window drives.
TForm1& FormOf(window_suite::WindowDriver& driver);

// Handles the messages waiting for this thread's windows (paints, posted notifications).
// Returns whether it took the end of the message loop off the queue, which the tests run on
// past.
bool PumpMessages();

// What `window` shows on screen now: its client area read back from the window's device
// context after it has painted.
win32::Bitmap CaptureClientArea(HWND window);

// Where `window` lies in its parent's client area.
RECT PlaceInParent(HWND window);

// The window's long style bits.
LONG_PTR StyleOf(HWND window);

}  // namespace win32
