/*
 * Compares the form definition with a second, hand-written account of the window: kinds, parents,
 * places, tab positions, captions, fonts, events and longer texts. Since the expected values are
 * not derived from the definition, a changed layout or name has to be changed in both places.
 * Controls are looked up by name, while the order of children and the tab order are checked as
 * lists of names. The texts are checked by their shape and by the topics they must mention.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>

#include <stdexcept>
#include <string>
#include <vector>

#include "form/FormDefinition.h"
#include "tests/support/ExpectedTexts.h"

namespace form {

namespace {

using form::ControlKind;

// One expected control; the parent is given by name and the fields are compared one by one.
struct ControlCase {
    const char* name;
    ControlKind kind;
    const char* parent;
    // Left, top, width and height: the status bar starts at 501 and is 19 high, so it ends at 520.
    form::Bounds place;
    // Positions count within one parent, so Button_RQ in GroupBox1 and Button3 in Form1 can both
    // have 5. A control outside the tab order has -1.
    int tab;
    bool visible;
    // Independent of visibility: Button_LoadPic is hidden yet enabled, so its click can be raised,
    // while Button_NextQ is visible but starts disabled.
    bool enabled;
};

// The window as it must open, written out independently of the definition.
const ControlCase Expected[] = {
    {"Image2", ControlKind::Picture, "Form1", {0, 0, 506, 81}, -1, true, true},
    {"StatusBar1", ControlKind::StatusBar, "Form1", {0, 501, 506, 19}, -1, true, true},
    {"Button1", ControlKind::PushButton, "Form1", {415, 471, 75, 25}, 1, true, true},
    {"Edit_SoftVer", ControlKind::Edit, "Form1", {27, 471, 121, 20}, 2, false, true},
    {"Button2", ControlKind::PushButton, "Form1", {325, 471, 75, 25}, 3, true, true},
    {"PageControl1", ControlKind::PageControl, "Form1", {0, 81, 506, 384}, 4, true, true},
    {"Image1", ControlKind::PlateBox, "GroupBox1", {112, 16, 257, 193}, -1, true, true},
    {"Button_NextQ", ControlKind::PushButton, "GroupBox1", {194, 306, 75, 25}, 0, true, false},
    {"RadioButton1", ControlKind::RadioButton, "GroupBox1", {93, 253, 113, 17}, 1, true, true},
    {"RadioButton2", ControlKind::RadioButton, "GroupBox1", {212, 253, 113, 17}, 2, true, true},
    {"RadioButton3", ControlKind::RadioButton, "GroupBox1", {331, 253, 113, 17}, 3, true, true},
    {"Button_result", ControlKind::PushButton, "GroupBox1", {325, 306, 75, 25}, 4, true, false},
    {"Button_RQ", ControlKind::PushButton, "GroupBox1", {69, 306, 75, 25}, 5, true, false},
    {"Button_LoadPic", ControlKind::PushButton, "GroupBox1", {400, 128, 75, 25}, 6, false, true},
    {"Image3", ControlKind::Picture, "GroupBox3", {96, 32, 281, 289}, -1, true, true},
    {"Label2", ControlKind::Label, "GroupBox2", {23, 16, 448, 160}, -1, true, true},
    {"Label1", ControlKind::Label, "TabSheet2", {184, 152, 112, 16}, -1, true, true},
    {"ListBox_Q", ControlKind::ListBox, "TabSheet2", {33, 16, 145, 402}, -1, false, true},
    {"ListBox_R", ControlKind::ListBox, "TabSheet2", {201, 16, 136, 402}, -1, false, true},
    {"Button3", ControlKind::PushButton, "Form1", {232, 471, 75, 25}, 5, true, true},
};

TEST(FormDefinitionTest, EveryControlHasItsKindParentPlaceTabAndState) {
    for (const ControlCase& expected : Expected) {
        // Adds the control's name to a failure, which the loop would otherwise leave unclear.
        SCOPED_TRACE(expected.name);
        const form::Control& control = form::ControlNamed(expected.name);
        EXPECT_EQ(control.Kind, expected.kind);
        EXPECT_STREQ(control.Parent, expected.parent);
        EXPECT_EQ(control.Place, expected.place);
        EXPECT_EQ(control.TabPosition, expected.tab);
        EXPECT_EQ(control.Visible, expected.visible);
        EXPECT_EQ(control.Enabled, expected.enabled);
    }
    // A name that is not defined throws; no null or default control comes back.
    EXPECT_THROW(form::ControlNamed("Button4"), std::out_of_range);
}

// Keeps the order and turns pointers into names, so that lists can be compared by content and
// failures can be read.
std::vector<std::string> NamesOf(const std::vector<const form::Control*>& controls) {
    std::vector<std::string> names;
    for (const form::Control* control : controls) names.emplace_back(control->Name);
    return names;
}

TEST(FormDefinitionTest, ControlsAreCreatedInTheWindowsOrder) {
    using Names = std::vector<std::string>;
    // Button3 comes last here although its tab position is 5 and the status bar has none: creation
    // order and tab order are separate.
    EXPECT_EQ(NamesOf(form::ChildrenOf("Form1")),
              (Names{"Image2", "StatusBar1", "Button1", "Edit_SoftVer", "Button2", "PageControl1",
                     "Button3"}));
    // The pages stand in the order 1, 4, 3, 2; sorting them by name would rearrange the tabs.
    EXPECT_EQ(NamesOf(form::ChildrenOf("PageControl1")),
              (Names{"TabSheet1", "TabSheet4", "TabSheet3", "TabSheet2"}));
    EXPECT_EQ(NamesOf(form::ChildrenOf("GroupBox1")),
              (Names{"Image1", "Button_NextQ", "RadioButton1", "RadioButton2", "RadioButton3",
                     "Button_result", "Button_RQ", "Button_LoadPic"}));
    EXPECT_EQ(NamesOf(form::ChildrenOf("TabSheet2")), (Names{"Label1", "ListBox_Q", "ListBox_R"}));
}

TEST(FormDefinitionTest, TabOrderVisitsTheWindowThenEachContainersControls) {
    // A container is followed at once by its contents: PageControl1 has position 4, then come the
    // controls of GroupBox1 from 0 to 6, and only then Button3 with 5. Hidden and disabled
    // controls are listed too, such as Edit_SoftVer and Button_NextQ, while those with -1 are left
    // out.
    EXPECT_EQ(
        NamesOf(form::TabOrder()),
        (std::vector<std::string>{"Button1", "Edit_SoftVer", "Button2", "PageControl1",
                                  "Button_NextQ", "RadioButton1", "RadioButton2", "RadioButton3",
                                  "Button_result", "Button_RQ", "Button_LoadPic", "Button3"}));
}

TEST(FormDefinitionTest, CaptionsAndFontsOfThePagesAndControls) {
    for (const expected::NamedCaption& button : expected::ButtonCaptions) {
        EXPECT_STREQ(form::ControlNamed(button.Name).Caption, button.Caption) << button.Name;
    }
    // The first tab shows the title, which the definition does not repeat as a caption.
    EXPECT_STREQ(form::ControlNamed(expected::PageCaptions[0].Name).Caption, "");
    // Skips the first page, whose caption the creation handler sets while running.
    for (const expected::NamedCaption& page : std::span(expected::PageCaptions).subspan(1)) {
        EXPECT_STREQ(form::ControlNamed(page.Name).Caption, page.Caption) << page.Name;
    }
    EXPECT_STREQ(form::ControlNamed("GroupBox1").Caption, "");
    EXPECT_STREQ(form::ControlNamed("GroupBox2").Caption, "");
    EXPECT_STREQ(form::ControlNamed("GroupBox3").Caption, expected::QrCodeBoxCaption);
    // The options and both labels share the large font; the checks below cover the two other
    // roles.
    for (const char* name : {"RadioButton1", "RadioButton2", "RadioButton3", "Label1", "Label2"}) {
        EXPECT_EQ(form::ControlNamed(name).Font, form::FontRole::Large) << name;
    }
    EXPECT_EQ(form::ControlNamed("StatusBar1").Font, form::FontRole::StatusBar);
    EXPECT_EQ(form::ControlNamed("Button1").Font, form::FontRole::Window);
    EXPECT_EQ(form::WindowFontPixels, 12);
    EXPECT_EQ(form::LargeFontPixels, 16);
    EXPECT_STREQ(form::SongFaceNames[0], "宋体");
}

// Each event runs the handler named after its control and event, as the window's handlers
// are named; controls without events run nothing.
TEST(FormDefinitionTest, ClicksRunTheHandlersNamedAfterTheirControls) {
    // The complete list of controls that react to a click; adding an event to the definition means
    // adding its control here.
    const char* const clickable[] = {
        "Button1",   "Button2",        "Button3",      "Button_NextQ", "Button_result",
        "Button_RQ", "Button_LoadPic", "RadioButton1", "RadioButton2", "RadioButton3"};
    for (const form::Control& control : form::Controls()) {
        const bool clicks =
            std::find_if(std::begin(clickable), std::end(clickable), [&](const char* name) {
                // Compares characters, since two equal names may be stored at different addresses.
                return std::string_view(name) == control.Name;
            }) != std::end(clickable);
        // For Button1 this expects "Button1Click"; for Image2, which is not in the list, an empty
        // name.
        EXPECT_EQ(control.OnClick, clicks ? std::string(control.Name) + "Click" : std::string())
            << control.Name;
    }
    // The window's own event belongs to no control, so the loop above does not reach it.
    EXPECT_STREQ(form::WindowOnCreate, "FormCreate");
}

TEST(FormDefinitionTest, OptionsAndThePlateDescribeThemselvesToScreenReaders) {
    EXPECT_STREQ(form::ControlNamed("RadioButton1").AccessibleDescription, "第一个选项");
    EXPECT_STREQ(form::ControlNamed("RadioButton3").AccessibleDescription, "第三个选项");
    // The number goes into the text as given, so callers pass the plate's number counted from 1,
    // not a question index.
    EXPECT_EQ(form::PlateAccessibleDescription(7), "第7张检测图");
}

TEST(FormDefinitionTest, WindowCaptionIsTitleAndVersionWithoutSeparator) {
    // Title and version are simply joined, so an empty version leaves the bare title.
    EXPECT_EQ(form::WindowCaption("Quenvoria", "1.0.20160127"), "Quenvoria1.0.20160127");
    EXPECT_EQ(form::WindowCaption("Quenvoria", ""), "Quenvoria");
}

TEST(FormDefinitionTest, ExplanationIsTwoIndentedParagraphsWithFullWidthMarks) {
    const std::string& text = form::ColourBlindnessExplanation();
    // Two carriage returns in a row separate the paragraphs; the second starts 2 characters after
    // the split.
    const size_t split = text.find("\r\r");
    // Asserted rather than expected, because cutting the text below makes no sense without a split
    // position.
    ASSERT_NE(split, std::string::npos);
    const std::string paragraphs[] = {text.substr(0, split), text.substr(split + 2)};
    for (const std::string& paragraph : paragraphs) {
        // Searching backwards from position 0 can only match at the start, so this means "begins
        // with four spaces". The next check makes it exactly four.
        EXPECT_EQ(paragraph.rfind("    ", 0), 0u);
        EXPECT_NE(paragraph[4], ' ');
        // With no break left inside either part, the text has exactly two paragraphs; a third
        // would leave carriage returns in the second.
        EXPECT_EQ(paragraph.find_first_of("\r\n"), std::string::npos);
    }
    // Only the ASCII marks are forbidden. In UTF-8 their bytes never occur inside a Chinese
    // character or a full-width mark, so a plain byte search gives no false hits.
    EXPECT_EQ(text.find_first_of(",.;:()"), std::string::npos);
    // Looks for the topics anywhere in the text, so its wording can change as long as each is
    // still mentioned.
    for (const char* topic : {"遗传", "红绿色盲", "三原色", "全色盲", "红色弱", "绿色弱",
                              "蓝黄色弱", "二色视", "红色盲", "绿色盲"}) {
        EXPECT_NE(text.find(topic), std::string::npos) << topic;
    }
}

}  // namespace

}  // namespace form
