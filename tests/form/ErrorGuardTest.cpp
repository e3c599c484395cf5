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

// The guard as every front end uses it, with the shown texts recorded.
class ErrorGuardTest : public testing::Test {
  protected:
    form::ErrorShower recorder = [this](const std::string& text) { shown.push_back(text); };
    std::vector<std::string> shown;
};

TEST_F(ErrorGuardTest, AnErrorEndsTheHandlerAndIsShownOnceWithTheFullStopRule) {
    bool reachedAfterError = false;
    form::RunHandler(
        [&] {
            throw std::runtime_error("Resource JpgImage_37 not found");
            reachedAfterError = true;
        },
        recorder);
    form::RunHandler([] { throw 42; }, recorder);
    form::RunHandler([] {}, recorder);
    EXPECT_FALSE(reachedAfterError);
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Resource JpgImage_37 not found.", "Unknown error."}));
}

TEST_F(ErrorGuardTest, ARaisedClicksErrorAbandonsTheRaisingHandlerAndIsShownOnce) {
    bool continuedAfterClick = false;
    const auto clickHandler = [&] {
        form::RunHandler([] { throw std::runtime_error("inner failure"); }, recorder);
    };
    form::RunHandler(
        [&] {
            form::RunRaisedClick(clickHandler);
            continuedAfterClick = true;
        },
        recorder);
    EXPECT_FALSE(continuedAfterClick);
    EXPECT_EQ(shown, std::vector<std::string>{"inner failure."});
    // Back to normal afterwards: a click without error lets the raising handler go on.
    form::RunHandler(
        [&] {
            form::RunRaisedClick([] {});
            continuedAfterClick = true;
        },
        recorder);
    EXPECT_TRUE(continuedAfterClick);
}

}  // namespace

}  // namespace form
