#pragma once

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include "FrontEndFixture.h"
#include "QtWindowDriver.h"
#include "Unit1.h"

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
