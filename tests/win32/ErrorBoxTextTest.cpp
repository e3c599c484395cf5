#include "ErrorBoxText.h"

#include <gtest/gtest.h>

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
    {"Ends with an exclamation!", "Ends with an exclamation!"},  // 0x21
    {"", ""},
};

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersAboveIt) {
    for (const FullStopCase& c : FullStopCases) {
        EXPECT_EQ(ErrorBoxText(c.message), c.shown) << "message: \"" << c.message << '"';
    }
}

}  // namespace
