#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "tests/support/window/FrontEndFixture.h"
#include "tests/ui/win32/window/Win32WindowDriver.h"
#include "ui/win32/Unit1.h"

namespace win32 {

// A freshly created main window on screen, with the program's own plates, whose boxes and web
// links are recorded instead of shown or opened: for what only the Win32 window has.
class WindowFixture : public window_suite::FrontEndFixture<TForm1, OpenWin32Window, FormOf> {
  protected:
    HWND Find(const char* name) const { return form->Control(name); }
};

}  // namespace win32
