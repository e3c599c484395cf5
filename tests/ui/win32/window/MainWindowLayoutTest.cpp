#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <cwctype>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "BuiltInBank.h"
#include "FormBuilder.h"
#include "FormDefinition.h"
#include "MainWindowCases.h"
#include "PageControl.h"
#include "WebAddresses.h"
#include "Win32Utilities.h"
#include "WindowFixture.h"

using namespace win32;

namespace {

namespace cases = window_cases;
using MainWindowLayoutTest = WindowFixture;

// The native window class that stands for each kind of control of the window's definition.
const wchar_t* ClassOf(form::ControlKind kind) {
    switch (kind) {
        case form::ControlKind::Picture:
        case form::ControlKind::PlateBox:
            return L"TImage";
        case form::ControlKind::StatusBar:
            return STATUSCLASSNAMEW;
        case form::ControlKind::PushButton:
        case form::ControlKind::RadioButton:
        case form::ControlKind::GroupBox:
            return L"Button";
        case form::ControlKind::Edit:
            return L"Edit";
        case form::ControlKind::PageControl:
            return WC_TABCONTROLW;
        case form::ControlKind::Page:
            return L"TTabSheet";
        case form::ControlKind::Label:
            return L"Static";
        case form::ControlKind::ListBox:
            return L"ListBox";
    }
    return L"";
}

std::wstring Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return text;
}

std::wstring ClassNameOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

std::string Describe(const RECT& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " +
           std::to_string(r.right - r.left) + "x" + std::to_string(r.bottom - r.top);
}

RECT RectOf(const form::Bounds& b) {
    return {b.Left, b.Top, b.Left + b.Width, b.Top + b.Height};
}

RECT ClientRectOf(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client;
}

TEST_F(MainWindowLayoutTest, EveryControlOfTheDefinitionIsBuiltAsDefined) {
    for (const form::Control& expected : form::Controls()) {
        SCOPED_TRACE(expected.Name);
        const HWND control = Find(expected.Name);
        ASSERT_TRUE(IsWindow(control));
        EXPECT_EQ(Lower(ClassNameOf(control)), Lower(ClassOf(expected.Kind)));
        EXPECT_EQ(GetDlgCtrlID(control), ControlId(expected.Name));
        const RECT place = PlaceInParent(control);
        if (expected.Kind == form::ControlKind::Page) {
            // A page lies beside its page control, over the control's page area.
            EXPECT_EQ(GetParent(control), form->Handle());
            EXPECT_EQ(Describe(place), Describe(PageArea(Find(expected.Parent))));
        } else {
            EXPECT_EQ(GetParent(control), Find(expected.Parent));
        }
        if (expected.Docking == form::Dock::Fill && expected.Kind != form::ControlKind::Page) {
            EXPECT_EQ(Describe(place), Describe(ClientRectOf(Find(expected.Parent))));
        } else if (expected.Kind == form::ControlKind::Label) {
            // Labels fit themselves to their text; they start where defined.
            EXPECT_EQ(place.left, expected.Place.Left);
            EXPECT_EQ(place.top, expected.Place.Top);
        } else if (expected.Kind != form::ControlKind::Page) {
            EXPECT_EQ(Describe(place), Describe(RectOf(expected.Place)));
        }
        // Only the page on show is visible; the page control hides the others.
        if (expected.Kind != form::ControlKind::Page) {
            EXPECT_EQ((StyleOf(control) & WS_VISIBLE) != 0, expected.Visible);
        }
        EXPECT_EQ(IsWindowEnabled(control) != FALSE, expected.Enabled);
        if (expected.Kind == form::ControlKind::PushButton ||
            expected.Kind == form::ControlKind::GroupBox) {
            EXPECT_EQ(TextOf(control), expected.Caption);
        }
    }
}

TEST_F(MainWindowLayoutTest, ControlsAreTheNativeControlsOfTheirKind) {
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
}

TEST_F(MainWindowLayoutTest, ControlsAreCreatedInTheWindowsOrder) {
    auto namesOf = [this](HWND parent) {
        std::vector<std::string> names;
        for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            if (const form::Control* control = ControlWithId(GetDlgCtrlID(child))) {
                if (Find(control->Name) == child) names.emplace_back(control->Name);
            }
        }
        return names;
    };
    // The stacking order, top first, is the creation order.
    EXPECT_EQ(namesOf(form->Handle()),
              (std::vector<std::string>{"Image2", "StatusBar1", "Button1", "Edit_SoftVer",
                                        "Button2", "PageControl1", "TabSheet1", "TabSheet4",
                                        "TabSheet3", "TabSheet2", "Button3"}));
    EXPECT_EQ(
        namesOf(Find("GroupBox1")),
        (std::vector<std::string>{"Image1", "Button_NextQ", "RadioButton1", "RadioButton2",
                                  "RadioButton3", "Button_result", "Button_RQ", "Button_LoadPic"}));
    EXPECT_EQ(namesOf(Find("TabSheet2")),
              (std::vector<std::string>{"Label1", "ListBox_Q", "ListBox_R"}));
}

TEST_F(MainWindowLayoutTest, PagesComeInTabOrderWithTheirCaptionsAndFill) {
    const HWND tabs = Find("PageControl1");
    ASSERT_EQ(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(PageCaption(tabs, i), cases::Pages[i].Caption);
    }
    EXPECT_EQ(SendMessageW(tabs, TCM_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(TextOf(Find("GroupBox3")), "手机扫一扫即可.");
    EXPECT_EQ(TextOf(Find("GroupBox1")), "");
    EXPECT_EQ(TextOf(Find("GroupBox2")), "");
    // The pages lie inside the page control, below its row of tabs.
    RECT control = PlaceInParent(tabs);
    RECT page = PlaceInParent(Find("TabSheet1"));
    RECT inside;
    EXPECT_TRUE(IntersectRect(&inside, &control, &page) && EqualRect(&inside, &page));
    RECT firstTab;
    SendMessageW(tabs, TCM_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&firstTab));
    EXPECT_GE(page.top, control.top + firstTab.bottom);
}

// The control that Tab reaches after `from`, as the dialog keyboard finds it.
HWND NextByTab(HWND window, HWND from) {
    return GetNextDlgTabItem(window, from, FALSE);
}

TEST_F(MainWindowLayoutTest, TabOrderFollowsTheWindowsOrder) {
    // Every control enabled, as at some point of the test each one is; hidden ones are passed
    // over.
    for (const char* name : cases::TabOrder) EnableWindow(Find(name), TRUE);
    std::vector<std::string> expected;
    for (const char* name : cases::TabOrder) {
        if (form::ControlNamed(name).Visible) expected.emplace_back(name);
    }
    std::vector<std::string> visited;
    HWND control = Find(expected.front().c_str());
    do {
        const form::Control* found = ControlWithId(GetDlgCtrlID(control));
        ASSERT_NE(found, nullptr);
        visited.emplace_back(found->Name);
        control = NextByTab(form->Handle(), control);
    } while (control != Find(expected.front().c_str()) && visited.size() < 30);
    EXPECT_EQ(visited, expected);
    // The same order read from the definition.
    std::vector<std::string> defined;
    for (const form::Control* c : form::TabOrder()) {
        if (c->Visible) defined.emplace_back(c->Name);
    }
    EXPECT_EQ(defined, expected);
}

TEST_F(MainWindowLayoutTest, WindowHasAFixedSizeAndNoMaximiseButton) {
    const RECT client = ClientRectOf(form->Handle());
    EXPECT_EQ(client.right, form::ClientWidth);
    EXPECT_EQ(client.bottom, form::ClientHeight);
    const LONG_PTR style = StyleOf(form->Handle());
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(ClassNameOf(form->Handle()), L"TForm1");
}

TEST_F(MainWindowLayoutTest, WindowOpensInTheMiddleOfTheWorkArea) {
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    RECT frame;
    GetWindowRect(form->Handle(), &frame);
    EXPECT_LE(std::abs((work.left + work.right) - (frame.left + frame.right)), 1)
        << Describe(frame) << " in " << Describe(work);
    EXPECT_LE(std::abs((work.top + work.bottom) - (frame.top + frame.bottom)), 1)
        << Describe(frame) << " in " << Describe(work);
}

// The face and pixel height of the font `window` draws with.
struct FontUsed {
    std::string face;
    LONG height;
};

FontUsed FontOf(HWND window) {
    const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
    LOGFONTW description{};
    GetObjectW(font, sizeof(description), &description);
    HDC dc = GetDC(window);
    const HGDIOBJ previous = SelectObject(dc, font);
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc, LF_FACESIZE, face);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return {Narrow(face), description.lfHeight};
}

TEST_F(MainWindowLayoutTest, FontsAreSongStyleExceptTheStatusBars) {
    const std::vector<std::string> songFaces(std::begin(form::SongFaceNames),
                                             std::end(form::SongFaceNames));
    for (const cases::FontCase& c : cases::Fonts) {
        SCOPED_TRACE(c.Name);
        // The window's own font is that of its controls.
        const HWND control = Find(c.Name == std::string("Form1") ? "Button2" : c.Name);
        const FontUsed used = FontOf(control);
        EXPECT_EQ(used.height, -c.Pixels);
        EXPECT_NE(std::find(songFaces.begin(), songFaces.end(), used.face), songFaces.end())
            << used.face;
    }
    // The status bar keeps the system's font.
    const auto barFont = SendMessageW(Find("StatusBar1"), WM_GETFONT, 0, 0);
    EXPECT_NE(barFont, SendMessageW(Find("Button1"), WM_GETFONT, 0, 0));
    EXPECT_NE(barFont, SendMessageW(Find("Label1"), WM_GETFONT, 0, 0));
}

TEST_F(MainWindowLayoutTest, StatusBarLiesAlongTheBottomWithTwoPanelsAndNoSizeGrip) {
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
    EXPECT_GE(count.right, ClientRectOf(bar).right - 2);
    EXPECT_FALSE(StyleOf(bar) & SBARS_SIZEGRIP);
}

TEST_F(MainWindowLayoutTest, HiddenControlsHoldTheVersionAndTheBank) {
    EXPECT_EQ(TextOf(Find("Edit_SoftVer")), "1.0.20160127");
    struct BankCase {
        const char* name;
        const std::vector<std::string>& lines;
    };
    for (const BankCase& bank : {BankCase{"ListBox_Q", BuiltInQuestionLines()},
                                 BankCase{"ListBox_R", BuiltInAnswerLines()}}) {
        SCOPED_TRACE(bank.name);
        const HWND list = Find(bank.name);
        ASSERT_EQ(SendMessageW(list, LB_GETCOUNT, 0, 0), 36);
        for (int i = 0; i < 36; ++i) {
            std::wstring line(SendMessageW(list, LB_GETTEXTLEN, i, 0) + 1, L'\0');
            SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(line.data()));
            line.pop_back();
            EXPECT_EQ(Narrow(line), bank.lines[static_cast<size_t>(i)]);
        }
        EXPECT_EQ(SendMessageW(list, LB_GETITEMHEIGHT, 0, 0), form::ListItemHeight);
    }
}

TEST_F(MainWindowLayoutTest, ButtonsCarryTheirCaptions) {
    for (const cases::CaptionCase& c : cases::ButtonCaptions) {
        EXPECT_EQ(TextOf(Find(c.Name)), c.Caption) << c.Name;
    }
}

// The height of one line of `window`'s font.
int LineHeight(HWND window) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SIZE extent{};
    const std::wstring text = Widen(TextOf(window));
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

int TextWidth(HWND window) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    SIZE extent{};
    const std::wstring text = Widen(TextOf(window));
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return extent.cx;
}

TEST_F(MainWindowLayoutTest, ExplanationIsWrappedToItsWidthAndFitted) {
    ClickTab(2);
    const HWND label = Find("Label2");
    // The carriage returns stay in the text; the label breaks its lines at them.
    EXPECT_EQ(TextOf(label), form::ColourBlindnessExplanation());
    const RECT place = PlaceInParent(label);
    EXPECT_EQ(place.left, 23);
    EXPECT_EQ(place.top, 16);
    const int width = place.right - place.left;
    EXPECT_LE(width, 448);
    // Full-width characters fill each wrapped line to within one character of the width.
    EXPECT_GT(width, 448 - 16);
    EXPECT_GE(place.bottom - place.top, 10 * LineHeight(label));
    EXPECT_TRUE(IsWindowVisible(label));
}

TEST_F(MainWindowLayoutTest, AboutPageShowsTheSiteHostOnOneLine) {
    ClickTab(3);
    const HWND label = Find("Label1");
    EXPECT_EQ(TextOf(label), form::SiteHostName(BuildInfo::SiteBaseAddress));
    const RECT place = PlaceInParent(label);
    EXPECT_EQ(place.left, 184);
    EXPECT_EQ(place.top, 152);
    EXPECT_EQ(place.right - place.left, TextWidth(label));
    EXPECT_EQ(place.bottom - place.top, LineHeight(label));
}

TEST_F(MainWindowLayoutTest, BannerAndQrCodeAreDrawnAtNaturalSizeFromTheCorner) {
    struct PictureCase {
        const char* name;
        SIZE size;
        int page;
    };
    for (PictureCase c :
         {PictureCase{"Image2", {506, 81}, 0}, PictureCase{"Image3", {280, 280}, 1}}) {
        SCOPED_TRACE(c.name);
        ClickTab(c.page);
        const PictureBox& box = form->Picture(c.name);
        ASSERT_EQ(box.Picture().Width(), c.size.cx);
        ASSERT_EQ(box.Picture().Height(), c.size.cy);
        EXPECT_EQ(box.PictureOffset().x, 0);
        EXPECT_EQ(box.PictureOffset().y, 0);
        const Bitmap shown = CaptureClientArea(box.Handle());
        for (POINT p : {POINT{0, 0}, POINT{c.size.cx - 1, c.size.cy - 1},
                        POINT{c.size.cx / 2, c.size.cy / 3}}) {
            EXPECT_EQ(shown.Pixel(p.x, p.y) & 0xFFFFFF, box.Picture().Pixel(p.x, p.y) & 0xFFFFFF)
                << p.x << "," << p.y;
        }
    }
}

TEST_F(MainWindowLayoutTest, ControlsWithoutACaptionAreNamedForScreenReaders) {
    EXPECT_EQ(TextOf(Find("Image1")), "色盲检测图");
    EXPECT_EQ(TextOf(Find("Image3")), "手机版二维码");
    EXPECT_EQ(TextOf(Find("PageControl1")), "页面");
    EXPECT_EQ(OptionText(1), "22");
}

// IID_IAccessible, spelt out: both the oleacc and the uuid library of mingw-w64 define it.
constexpr GUID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader is told of `window` besides its name; nothing when it cannot ask.
std::string AccessibleDescriptionOf(HWND window) {
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          AccessibleInterface,
                                          reinterpret_cast<void**>(&accessible)))) {
        return "";
    }
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string description;
    if (SUCCEEDED(accessible->get_accDescription(self, &text)) && text != nullptr) {
        description = Narrow(text);
        SysFreeString(text);
    }
    accessible->Release();
    return description;
}

TEST_F(MainWindowLayoutTest, OptionsAndThePlateCarryTheirAccessibleDescriptions) {
    const HWND probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, HWND_MESSAGE, nullptr,
                                       nullptr, nullptr);
    const bool annotated = SetAccessibleDescription(probe, "probe");
    DestroyWindow(probe);
    if (!annotated) GTEST_SKIP() << "this system offers no accessibility annotations";
    for (const char* option : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        EXPECT_EQ(AccessibleDescriptionOf(Find(option)),
                  form::ControlNamed(option).AccessibleDescription)
            << option;
    }
    EXPECT_EQ(AccessibleDescriptionOf(Find("Image1")), form::PlateAccessibleDescription(1));
    Answer(2);
    EXPECT_EQ(AccessibleDescriptionOf(Find("Image1")), form::PlateAccessibleDescription(2));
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
    TForm1 form(GetModuleHandleW(nullptr));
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
