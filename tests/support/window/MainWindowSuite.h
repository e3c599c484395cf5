#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "tests/support/MainWindowCases.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/support/window/WindowDriver.h"

// The main window's behaviour and layout as every desktop front end must have them, written
// once over the WindowDriver. A front end's test program runs the whole suite on its windows
// with INSTANTIATE_MAIN_WINDOW_SUITE; what only one toolkit has stays in that toolkit's tests.
namespace window_suite {

inline const FrontEnd& FrontEndOf(const FrontEnd& param) {
    return param;
}
template <typename Case>
const FrontEnd& FrontEndOf(const std::tuple<FrontEnd, Case>& param) {
    return std::get<0>(param);
}

// A window freshly made by the front end of the parameter, with the program's own plates and
// its boxes and web links recorded instead of shown or opened.
template <typename Param>
class WindowTest : public testing::TestWithParam<Param> {
  protected:
    void SetUp() override { window = FrontEndOf(this->GetParam()).Open(PlateFaults{}, recorder); }
    void TearDown() override { window.reset(); }

    test_support::RecordingDesktop recorder;
    std::unique_ptr<WindowDriver> window;
};

// The same for each case of a table: Case() is the case.
template <typename CaseType>
class WindowCaseTest : public WindowTest<std::tuple<FrontEnd, CaseType>> {
  protected:
    const CaseType& Case() const { return std::get<1>(this->GetParam()); }
};

using MainWindowTest = WindowTest<FrontEnd>;
using MainWindowLayoutTest = WindowTest<FrontEnd>;
using PlayThroughTest = WindowCaseTest<window_cases::PlayThrough>;
using PlatePlacementTest = WindowCaseTest<window_cases::PlacementCase>;
using ExitTest = WindowCaseTest<window_cases::Phase>;

// Windows made with plates missing or damaged; each test makes its own.
class MainWindowErrorTest : public testing::TestWithParam<FrontEnd> {
  protected:
    std::unique_ptr<WindowDriver> Open(const PlateFaults& faults) {
        return GetParam().Open(faults, recorder);
    }

    test_support::RecordingDesktop recorder;
};

}  // namespace window_suite

// Runs every test of the suite on the windows `open` makes (a function of the front end's test
// program: std::unique_ptr<WindowDriver>(const PlateFaults&, form::Desktop&)); `name` prefixes
// the tests'
// names.
#define INSTANTIATE_MAIN_WINDOW_SUITE(name, open)                                              \
    namespace window_suite {                                                                   \
    const FrontEnd name##FrontEnd{#name, open};                                                \
    INSTANTIATE_TEST_SUITE_P(name, MainWindowTest, testing::Values(name##FrontEnd));           \
    INSTANTIATE_TEST_SUITE_P(name, MainWindowLayoutTest, testing::Values(name##FrontEnd));     \
    INSTANTIATE_TEST_SUITE_P(name, MainWindowErrorTest, testing::Values(name##FrontEnd));      \
    INSTANTIATE_TEST_SUITE_P(name, PlayThroughTest,                                            \
                             testing::Combine(testing::Values(name##FrontEnd),                 \
                                              testing::ValuesIn(window_cases::PlayThroughs))); \
    INSTANTIATE_TEST_SUITE_P(name, PlatePlacementTest,                                         \
                             testing::Combine(testing::Values(name##FrontEnd),                 \
                                              testing::ValuesIn(window_cases::Placements)));   \
    INSTANTIATE_TEST_SUITE_P(name, ExitTest,                                                   \
                             testing::Combine(testing::Values(name##FrontEnd),                 \
                                              testing::ValuesIn(window_cases::ExitPhases)));   \
    }
