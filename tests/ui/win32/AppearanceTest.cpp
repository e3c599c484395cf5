/*
 * Checks how a style's text is parsed into named colours, which lines the parser refuses, and how
 * the active style is set and read back.
 */
#include "ui/win32/Appearance.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace win32 {

namespace {

TEST(StylePalette, ReadsColoursAndSkipsCommentsAndEmptyLines) {
    const StylePalette palette = StylePalette::Parse(
        "; a comment\r\n"
        "\n"
        "Face=#ECE9D8\r\n"
        "  Text = #000000  \n"
        "Selection=#316ac5");
    EXPECT_EQ(palette.Colour("Face", 0), RGB(0xEC, 0xE9, 0xD8));
    // Black equals a fallback of 0, so the fallback here is 1: a missing Text entry would then
    // show.
    EXPECT_EQ(palette.Colour("Text", 1), RGB(0, 0, 0));
    EXPECT_EQ(palette.Colour("Selection", 0), RGB(0x31, 0x6A, 0xC5));
    EXPECT_FALSE(palette.Has("Frame"));
    EXPECT_EQ(palette.Colour("Frame", RGB(1, 2, 3)), RGB(1, 2, 3));
}

TEST(StylePalette, RefusesLinesThatAreNoColour) {
    for (const char* bad : {"Face", "Face=", "Face=ECE9D8", "Face=#ECE9D", "Face=#ECE9D8FF",
                            "Face=#ECE9DG", "=#ECE9D8", "Face=#-CE9D8"}) {
        EXPECT_THROW(StylePalette::Parse(bad), std::runtime_error) << bad;
    }
}

TEST(StylePalette, TheActiveStyleIsTheOneLastSet) {
    const StylePalette palette = StylePalette::Parse("Face=#010203");
    // The active style is a pointer shared beyond this test, so the earlier one is put back before
    // the local palette it points to is destroyed.
    const StylePalette* before = ActiveStyle();
    SetActiveStyle(&palette);
    EXPECT_EQ(ActiveStyle(), &palette);
    SetActiveStyle(before);
}

}  // namespace

}  // namespace win32
