#pragma once

#include "tests/support/Command.h"

#include <chrono>
#include <memory>
#include <string>

namespace test_support {

// A private X server without a screen (Xvfb), so a test can see which windows a program opens.
class VirtualDisplay {
  public:
    // `screen` is the screen's size and depth, e.g. "1024x768x24". Started() tells whether the
    // server came up.
    explicit VirtualDisplay(const std::string& screen = "1024x768x24");
    bool Started() const { return started_; }
    const std::string& Name() const { return name_; }  // value for DISPLAY, e.g. ":57"

    // Waits at most `timeout` for a window whose title is exactly `title`.
    bool WaitForWindowTitled(const std::string& title, std::chrono::seconds timeout) const;

  private:
    std::string name_;
    std::unique_ptr<BackgroundProcess> server_;
    bool started_ = false;
};

}  // namespace test_support
