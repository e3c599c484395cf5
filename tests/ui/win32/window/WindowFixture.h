#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include "FrontEndFixture.h"
#include "Unit1.h"
#include "Win32WindowDriver.h"

namespace win32 {

// A freshly created main window on screen, with the program's own plates, whose boxes and web
// links are recorded instead of shown or opened: for what only the Win32 window has.
class WindowFixture : public window_suite::FrontEndFixture<TForm1, OpenWin32Window, FormOf> {
  protected:
    HWND Find(const char* name) const { return form->Control(name); }
};

}  // namespace win32
