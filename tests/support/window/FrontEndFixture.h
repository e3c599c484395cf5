#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "tests/support/RecordingDesktop.h"
#include "tests/support/window/WindowDriver.h"

namespace window_suite {

// A freshly made main window of one front end (made by Open; FormOf gives its window object),
// with the program's own plates and its boxes and web links recorded instead of shown or
// opened: for the tests of what only that front end has.
template <typename Form, std::unique_ptr<WindowDriver> (*Open)(const PlateFaults&, form::Desktop&),
          Form& (*FormOf)(WindowDriver&)>
class FrontEndFixture : public testing::Test {
  protected:
    void SetUp() override {
        window = Open(PlateFaults{}, recorder);
        form = &FormOf(*window);
    }
    void TearDown() override {
        form = nullptr;
        window.reset();
    }

    test_support::RecordingDesktop recorder;
    std::unique_ptr<WindowDriver> window;
    Form* form = nullptr;
};

}  // namespace window_suite
