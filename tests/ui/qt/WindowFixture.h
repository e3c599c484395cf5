#pragma once

#include <gtest/gtest.h>

#include "tests/ui/qt/QtPrinters.h"

#include "tests/support/window/FrontEndFixture.h"
#include "tests/ui/qt/QtWindowDriver.h"
#include "ui/qt/Unit1.h"

namespace qt {

// A freshly created main window, with the program's own plates, whose boxes and web links are
// recorded instead of shown or opened: for what only the Qt window has.
class WindowFixture : public window_suite::FrontEndFixture<TForm1, OpenQtWindow, FormOf> {
  protected:
    template <typename Widget>
    Widget* Find(const char* name) const {
        auto* widget = form->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }
};

using window_suite::OptionName;

}  // namespace qt
