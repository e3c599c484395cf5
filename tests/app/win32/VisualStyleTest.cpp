/*
 * Checks finding a style by name and making it the active one. The active style is shared state
 * that outlives a test, so the tests that read it set it to null first.
 */
#include "app/VisualStyle_win.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/RecordingDesktop.h"

namespace app {

using namespace win32;

namespace {

using test_support::RecordingDesktop;

TEST(FindStyleResource, FindsLunaWhateverTheLetterCase) {
    for (const char* name : {"Luna", "LUNA", "luna", "lUnA"}) {
        const auto style = FindStyleResource(name);
        ASSERT_TRUE(style.has_value()) << name;
        EXPECT_TRUE(StylePalette::Parse(*style).Has("Face")) << name;
    }
}

TEST(FindStyleResource, FindsNothingForOtherNames) {
    // "Lun" is one letter short of "Luna" and "Lunar" one too long, so a prefix match in either
    // direction fails here.
    for (const char* name : {"Aero", "Lun", "Lunar", ""}) {
        EXPECT_FALSE(FindStyleResource(name).has_value()) << name;
    }
}

TEST(ActivateVisualStyle, LunaBecomesTheActiveStyleWithoutAnyBox) {
    RecordingDesktop desktop;
    SetActiveStyle(nullptr);
    EXPECT_TRUE(ActivateVisualStyle("Luna", desktop));
    // Stops the test on null, since the next line dereferences the pointer.
    ASSERT_NE(ActiveStyle(), nullptr);
    EXPECT_EQ(ActiveStyle()->Colour("Face", 0), RGB(0xEC, 0xE9, 0xD8));
    EXPECT_TRUE(desktop.startupErrors.empty());
    SetActiveStyle(nullptr);
}

TEST(ActivateVisualStyle, AMissingStyleShowsTheStartupErrorAndLeavesTheSystemLook) {
    RecordingDesktop desktop;
    SetActiveStyle(nullptr);
    EXPECT_FALSE(ActivateVisualStyle("Aero", desktop));
    EXPECT_EQ(ActiveStyle(), nullptr);
    EXPECT_EQ(desktop.startupErrors, std::vector<std::string>{"Style 'Aero' not found"});
    EXPECT_TRUE(desktop.errors.empty());
}

TEST(ActivateVisualStyle, AStyleThatIsPresentButUnreadableThrows) {
    RecordingDesktop desktop;
    // An unknown name such as "Aero" returns false and reports a startup error; this one must
    // throw and report nothing.
    EXPECT_THROW(ActivateVisualStyle("broken", desktop), std::runtime_error);
    EXPECT_TRUE(desktop.startupErrors.empty());
}

}  // namespace

}  // namespace app
