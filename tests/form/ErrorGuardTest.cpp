#include "form/ErrorGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace form {

namespace {

struct FullStopCase {
    const char* message;
    const char* shown;
};

// A full stop is added when the last character's code is above that of "." (0x2E).
const FullStopCase FullStopCases[] = {
    {"Resource JpgImage_37 not found", "Resource JpgImage_37 not found."},
    {"List index out of bounds (36)", "List index out of bounds (36)"},  // ")" is 0x29
    {"Ends with a full stop.", "Ends with a full stop."},
    {"Ends with a space ", "Ends with a space "},
    {"Ends with a comma,", "Ends with a comma,"},                // 0x2C
    {"Ends with a hyphen-", "Ends with a hyphen-"},              // 0x2D
    {"Ends with a slash/", "Ends with a slash/."},               // 0x2F
    {"Ends with a digit 7", "Ends with a digit 7."},             // 0x37
    {"Ends with Chinese 错误", "Ends with Chinese 错误."},       // beyond ASCII
    {"Ends with an emoji 😀", "Ends with an emoji 😀."},           // beyond the basic plane
    {"Ends with an exclamation!", "Ends with an exclamation!"},  // 0x21
    {"", ""},
};

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersAboveIt) {
    for (const FullStopCase& c : FullStopCases) {
        EXPECT_EQ(form::ErrorBoxText(c.message), c.shown) << "message: \"" << c.message << '"';
    }
}

}  // namespace

namespace {

// One window's guard as every front end uses it, with the shown texts recorded.
class ErrorGuardTest : public testing::Test {
  protected:
    // Whether a handler goes on after a click it raises that ends without error, as it should
    // whatever came before.
    bool GoesOnAfterACleanRaisedClick() {
        bool continued = false;
        guard.Run(
            [&] {
                guard.RunRaisedClick([] {});
                continued = true;
            },
            recorder);
        return continued;
    }

    form::ErrorGuard guard;
    form::ErrorShower recorder = [this](const std::string& text) { shown.push_back(text); };
    std::vector<std::string> shown;
};

TEST_F(ErrorGuardTest, AnErrorEndsTheHandlerAndIsShownOnceWithTheFullStopRule) {
    bool reachedAfterError = false;
    guard.Run(
        [&] {
            throw std::runtime_error("Resource JpgImage_37 not found");
            reachedAfterError = true;
        },
        recorder);
    guard.Run([] { throw 42; }, recorder);
    guard.Run([] {}, recorder);
    EXPECT_FALSE(reachedAfterError);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Resource JpgImage_37 not found.", "Unknown error."}));
}

TEST_F(ErrorGuardTest, ARaisedClicksErrorAbandonsTheRaisingHandlerAndIsShownOnce) {
    bool continuedAfterClick = false;
    const auto clickHandler = [&] {
        guard.Run([] { throw std::runtime_error("inner failure"); }, recorder);
    };
    guard.Run(
        [&] {
            guard.RunRaisedClick(clickHandler);
            continuedAfterClick = true;
        },
        recorder);
    EXPECT_FALSE(continuedAfterClick);
    EXPECT_EQ(shown, std::vector<std::string>{"inner failure."});
    // Back to normal afterwards.
    EXPECT_TRUE(GoesOnAfterACleanRaisedClick());
}

// However a raised click ends, the guard is back as before it: no later error is kept back,
// and none is thrown again where it does not belong.
TEST_F(ErrorGuardTest, AClickWhoseDeliveryFailsLeavesLaterErrorsShown) {
    // The click never reaches a handler: delivering it fails (no such button, say).
    guard.Run([&] { guard.RunRaisedClick([] { throw std::runtime_error("no button"); }); },
              recorder);
    guard.Run([] { throw std::runtime_error("later failure"); }, recorder);
    // The click's handler fails, and then the delivery itself.
    guard.Run(
        [&] {
            guard.RunRaisedClick([&] {
                guard.Run([] { throw std::runtime_error("handler failure"); }, recorder);
                throw std::runtime_error("delivery failure");
            });
        },
        recorder);
    EXPECT_TRUE(GoesOnAfterACleanRaisedClick());
    EXPECT_EQ(shown,
              (std::vector<std::string>{"no button.", "later failure.", "delivery failure."}));
}

// Each window has a guard of its own: a click raised in one does not hold back another's error.
TEST_F(ErrorGuardTest, AnotherWindowsGuardIsNotTouched) {
    form::ErrorGuard other;
    guard.Run(
        [&] {
            guard.RunRaisedClick(
                [&] { other.Run([] { throw std::runtime_error("other window"); }, recorder); });
        },
        recorder);
    EXPECT_EQ(shown, std::vector<std::string>{"other window."});
}

}  // namespace

}  // namespace form
