#include <windows.h>

#include <algorithm>

#include "tests/support/MainWindowCases.h"
#include "tests/ui/win32/window/WindowFixture.h"
#include "ui/win32/FormBuilder.h"
#include "ui/win32/Plates.h"
#include "ui/win32/Win32Utilities.h"

namespace win32 {

// What only the Win32 window does; what every window does is in the window suite
// (tests/support/window).
namespace {

using Win32WindowTest = WindowFixture;
using test_support::RecordingDesktop;

// The plate loader is never visible; the program raises its click even while it is disabled.
TEST_F(Win32WindowTest, TheHiddenPlateLoaderRunsWhenDisabledToo) {
    ASSERT_FALSE(IsWindowVisible(Find("Button_LoadPic")));
    EnableWindow(Find("Button_LoadPic"), FALSE);
    window->Answer(1);
    const Bitmap& shown = form->PlateBox().Picture();
    const Bitmap plate2 = LoadPlate(2);
    ASSERT_EQ(shown.Width(), plate2.Width());
    ASSERT_EQ(shown.Height(), plate2.Height());
    const std::size_t bytes = static_cast<std::size_t>(plate2.Width()) * plate2.Height() * 4;
    EXPECT_TRUE(std::equal(shown.Bits(), shown.Bits() + bytes, plate2.Bits()));
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(Win32WindowTest, AnOptionTakingTheFocusIsNoChoice) {
    // The system reports a click when an unselected option takes the focus.
    SetFocus(Find("RadioButton2"));
    PumpMessages();
    EXPECT_FALSE(window->IsChecked("RadioButton2"));
    // A choice would have enabled Next.
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
}

// The window as the program's entry makes it: shown, with the focus on Exit, the first control
// of the Tab order; closing it by the title bar ends the message loop.
TEST(ProgramMainWindowTest, OpensShownWithTheFocusOnExitAndClosingItEndsTheLoop) {
    // The window lives until the program ends: so does its desktop.
    static RecordingDesktop recorder;
    recorder.Clear();
    const HWND window = CreateMainWindow(GetModuleHandleW(nullptr), recorder);
    ASSERT_NE(window, nullptr);
    PumpMessages();
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(TextOf(window), window_cases::OpeningCaption);
    EXPECT_EQ(GetFocus(), GetDlgItem(window, ControlId("Button1")));
    EXPECT_TRUE(recorder.errors.empty());

    SendMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_TRUE(recorder.messages.empty());
}

}  // namespace

}  // namespace win32
