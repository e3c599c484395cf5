#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "form/FormDefinition.h"
#include "tests/ui/win32/window/WindowFixture.h"
#include "ui/win32/FormBuilder.h"
#include "ui/win32/PageControl.h"
#include "ui/win32/Win32Utilities.h"

namespace win32 {

// The layout only the Win32 window has; what every window has is in the window suite
// (tests/support/window).
namespace {

using Win32WindowLayoutTest = WindowFixture;
using test_support::RecordingDesktop;

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

// Each control carries its place in the definition as its command id; a page lies beside its
// page control, over the control's page area.
TEST_F(Win32WindowLayoutTest, ControlsCarryTheirIdsAndPagesLieOverThePageArea) {
    for (const form::Control& expected : form::Controls()) {
        SCOPED_TRACE(expected.Name);
        const HWND control = Find(expected.Name);
        EXPECT_EQ(GetDlgCtrlID(control), ControlId(expected.Name));
        if (expected.Kind == form::ControlKind::Page) {
            EXPECT_EQ(GetParent(control), form->Handle());
            EXPECT_EQ(Describe(PlaceInParent(control)), Describe(PageArea(Find(expected.Parent))));
        }
    }
}

TEST_F(Win32WindowLayoutTest, ControlsAreTheNativeControlsOfTheirKind) {
    struct StyleCase {
        const char* name;
        LONG_PTR mask;
        LONG_PTR value;
    };
    const StyleCase styles[] = {
        {"Button1", BS_TYPEMASK, BS_PUSHBUTTON},
        {"Button_NextQ", BS_TYPEMASK, BS_PUSHBUTTON},
        {"RadioButton1", BS_TYPEMASK | WS_GROUP, BS_AUTORADIOBUTTON | WS_GROUP},
        {"RadioButton2", BS_TYPEMASK | WS_GROUP, BS_AUTORADIOBUTTON},
        {"RadioButton3", BS_TYPEMASK | WS_GROUP, BS_AUTORADIOBUTTON},
        // The control after the options ends their group, so arrow keys stay among them.
        {"Button_result", WS_GROUP, WS_GROUP},
        {"GroupBox1", BS_TYPEMASK, BS_GROUPBOX},
        {"GroupBox3", BS_TYPEMASK, BS_GROUPBOX},
        {"PageControl1", TCS_BUTTONS | WS_TABSTOP, TCS_BUTTONS | WS_TABSTOP},
        {"StatusBar1", SBARS_SIZEGRIP, 0},
        {"Label2", SS_TYPEMASK | SS_NOPREFIX, SS_LEFT | SS_NOPREFIX},
    };
    for (const StyleCase& c : styles) {
        EXPECT_EQ(StyleOf(Find(c.name)) & c.mask, c.value) << c.name;
    }
    // The containers let the dialog keyboard walk into them.
    for (const char* container : {"TabSheet1", "GroupBox1", "TabSheet4", "GroupBox3"}) {
        EXPECT_TRUE(GetWindowLongPtrW(Find(container), GWL_EXSTYLE) & WS_EX_CONTROLPARENT)
            << container;
    }
    EXPECT_EQ(StyleOf(form->Handle()) & WS_CAPTION, WS_CAPTION);
    wchar_t className[16] = {};
    GetClassNameW(form->Handle(), className, 16);
    EXPECT_EQ(Narrow(className), "TForm1");
}

// The pages are the window's children, stacked after the page control.
TEST_F(Win32WindowLayoutTest, PagesFollowThePageControlInTheStackingOrder) {
    EXPECT_EQ(window->Children(form::WindowName),
              (std::vector<std::string>{"Image2", "StatusBar1", "Button1", "Edit_SoftVer",
                                        "Button2", "PageControl1", "TabSheet1", "TabSheet4",
                                        "TabSheet3", "TabSheet2", "Button3"}));
}

// The pages lie inside the page control, below its row of tabs.
TEST_F(Win32WindowLayoutTest, PagesLieBelowTheRowOfTabs) {
    const HWND tabs = Find("PageControl1");
    RECT control = PlaceInParent(tabs);
    RECT page = PlaceInParent(Find("TabSheet1"));
    RECT inside;
    EXPECT_TRUE(IntersectRect(&inside, &control, &page) && EqualRect(&inside, &page));
    RECT firstTab;
    SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstTab));
    EXPECT_GE(page.top, control.top + firstTab.bottom);
}

TEST_F(Win32WindowLayoutTest, StatusBarLiesAlongTheBottomWithTwoPanelsAndNoSizeGrip) {
    const HWND bar = Find("StatusBar1");
    const RECT place = PlaceInParent(bar);
    EXPECT_EQ(place.left, 0);
    EXPECT_EQ(place.right, form::ClientWidth);
    EXPECT_EQ(place.bottom, form::ClientHeight);
    EXPECT_EQ(place.bottom - place.top, form::ControlNamed("StatusBar1").Place.Height);
    int edges[4] = {};
    ASSERT_EQ(SendMessageW(bar, SB_GETPARTS, 4, reinterpret_cast<LPARAM>(edges)), 2);
    EXPECT_EQ(edges[0], form::ProgressPanelWidth);
    EXPECT_EQ(edges[1], -1);
    // The last panel reaches to the bar's right edge.
    RECT count;
    SendMessageW(bar, SB_GETRECT, 1, reinterpret_cast<LPARAM>(&count));
    EXPECT_GE(count.right, window->ClientArea("StatusBar1").Width - 2);
    EXPECT_FALSE(StyleOf(bar) & SBARS_SIZEGRIP);
}

// The status bar keeps the system's font.
TEST_F(Win32WindowLayoutTest, StatusBarKeepsTheSystemsFont) {
    const auto barFont = SendMessageW(Find("StatusBar1"), WM_GETFONT, 0, 0);
    EXPECT_NE(barFont, SendMessageW(Find("Button1"), WM_GETFONT, 0, 0));
    EXPECT_NE(barFont, SendMessageW(Find("Label1"), WM_GETFONT, 0, 0));
}

TEST_F(Win32WindowLayoutTest, BannerAndQrCodeStartAtTheBoxesCorner) {
    for (const char* name : {"Image2", "Image3"}) {
        EXPECT_EQ(form->Picture(name).PictureOffset().x, 0) << name;
        EXPECT_EQ(form->Picture(name).PictureOffset().y, 0) << name;
    }
}

}  // namespace

// The visual style's palette, active while the window is made, as the program's entry makes it.
class StyledWindowTest : public testing::Test {
  protected:
    void SetUp() override { SetActiveStyle(&palette); }
    void TearDown() override {
        SetActiveStyle(nullptr);
        PumpMessages();
    }

    StylePalette palette = StylePalette::Parse("Face=#ECE9D8\nText=#000000\n");
    RecordingDesktop recorder;
};

TEST_F(StyledWindowTest, TheWindowsOwnSurfacesTakeTheStylesFaceColour) {
    TForm1 form(GetModuleHandleW(nullptr), recorder);
    form.Show();
    const std::uint32_t face = 0xECE9D8;
    struct SurfaceCase {
        const char* name;
        POINT point;
    };
    // The window beside the bottom buttons, the inside of the group box that fills the test
    // page, and the plate box around plate 1.
    for (SurfaceCase c : {SurfaceCase{"Form1", {10, 475}}, SurfaceCase{"GroupBox1", {40, 40}},
                          SurfaceCase{"Image1", {2, 2}}}) {
        const HWND surface = c.name == std::string("Form1") ? form.Handle() : form.Control(c.name);
        const Bitmap shown = CaptureClientArea(surface);
        EXPECT_EQ(shown.Pixel(c.point.x, c.point.y) & 0xFFFFFF, face) << c.name;
    }
    EXPECT_TRUE(recorder.errors.empty());
}

}  // namespace win32
