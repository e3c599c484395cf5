/*
 * Compares a freshly made window with the form definition: which controls exist, where they lie,
 * their order, fonts, texts and accessible names. Some expectations are read from the definition
 * and others are written out as numbers or texts, so a change to the definition itself is noticed
 * too. Where toolkits may differ, as in class names, radio button tab stops or line breaks in
 * labels, the tests ask the WindowDriver what to expect. Controls on a page that isn't open are
 * measured or painted only after ClickTab has brought that page up.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "core/BuiltInBank.h"
#include "form/FormDefinition.h"
#include "form/WebAddresses.h"
#include "generated/BuildInfo.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/window/MainWindowSuite.h"

namespace window_suite {

namespace {

namespace cases = window_cases;
using Names = std::vector<std::string>;

// A group box fills its page; labels fit themselves to their text when first shown, starting
// where defined; the rest lie at their bounds.
void ExpectPlacedAsDefined(const WindowDriver& window, const form::Control& expected) {
    const form::Bounds place = window.Place(expected.Name);
    if (expected.Docking == form::Dock::Fill) {
        EXPECT_EQ(place, window.ClientArea(expected.Parent));
    } else if (expected.Kind == form::ControlKind::Label) {
        // Only the corner is compared, since width and height follow from the font; the tests of
        // Label1 and Label2 check their sizes.
        EXPECT_EQ(place.Left, expected.Place.Left);
        EXPECT_EQ(place.Top, expected.Place.Top);
    } else {
        EXPECT_EQ(place, expected.Place);
    }
}

TEST_P(MainWindowLayoutTest, EveryControlOfTheDefinitionIsBuiltAsDefined) {
    for (const form::Control& expected : form::Controls()) {
        // Also names the control in failures reported from inside ExpectPlacedAsDefined.
        SCOPED_TRACE(expected.Name);
        EXPECT_EQ(window->ClassName(expected.Name), window->ClassOf(expected.Kind));
        EXPECT_EQ(window->IsEnabled(expected.Name), expected.Enabled);
        // Other texts don't simply equal the definition's caption: the options take theirs from
        // the question on show, and a label may use another line break character.
        if (expected.Kind == form::ControlKind::PushButton ||
            expected.Kind == form::ControlKind::GroupBox) {
            EXPECT_EQ(window->Text(expected.Name), expected.Caption);
        }
        // What holds a page and where it lies is each toolkit's own; only the page on show is
        // visible, as the page control hides the others.
        if (expected.Kind == form::ControlKind::Page) continue;
        EXPECT_EQ(window->ParentName(expected.Name), expected.Parent);
        EXPECT_EQ(window->IsSetVisible(expected.Name), expected.Visible);
        ExpectPlacedAsDefined(*window, expected);
    }
}

// The names, the pages among them left out.
Names WithoutPages(const Names& names) {
    // Keeps the order of the names, which the caller compares.
    Names kept;
    for (const std::string& name : names) {
        if (form::ControlNamed(name).Kind != form::ControlKind::Page) kept.push_back(name);
    }
    return kept;
}

// Whole lists are compared, so a missing, extra or swapped child fails. Pages are filtered out of
// the window's own list because their place among the children depends on the toolkit.
TEST_P(MainWindowLayoutTest, ControlsAreCreatedInTheWindowsOrder) {
    EXPECT_EQ(WithoutPages(window->Children(form::WindowName)),
              (Names{"Image2", "StatusBar1", "Button1", "Edit_SoftVer", "Button2", "PageControl1",
                     "Button3"}));
    EXPECT_EQ(window->Children("GroupBox1"),
              (Names{"Image1", "Button_NextQ", "RadioButton1", "RadioButton2", "RadioButton3",
                     "Button_result", "Button_RQ", "Button_LoadPic"}));
    EXPECT_EQ(window->Children("TabSheet2"), (Names{"Label1", "ListBox_Q", "ListBox_R"}));
}

TEST_P(MainWindowLayoutTest, PagesComeInTabOrderWithTheirCaptionsAndFill) {
    // The loops below ask for pages 0 to 3, so another count ends the test here.
    ASSERT_EQ(window->PageCount(), 4);
    EXPECT_EQ(window->CurrentPage(), 0);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(window->PageCaption(i), cases::Pages[i].Caption);
    }
    EXPECT_EQ(window->Text("GroupBox3"), expected::QrCodeBoxCaption);
    EXPECT_EQ(window->Text("GroupBox1"), "");
    EXPECT_EQ(window->Text("GroupBox2"), "");
    EXPECT_EQ(window->Place("GroupBox1"), window->ClientArea("TabSheet1"));
    // Each tab shows its own page.
    for (int i : {3, 2, 1, 0}) {
        // Going from 3 down to 0 leaves the page that is open at the start until last, so each
        // click has to change the page.
        window->ClickTab(i);
        EXPECT_TRUE(window->IsOnShow(cases::Pages[i].Name)) << cases::Pages[i].Name;
    }
}

// With every control enabled, as at some point of the test each one is; hidden ones are passed
// over.
TEST_P(MainWindowLayoutTest, TabVisitsTheVisibleControlsInTheWindowsOrder) {
    // Some buttons are disabled when the window opens, and Tab would pass them over.
    for (const char* name : cases::TabOrder) window->SetEnabled(name, true);
    // Some toolkits stop on each radio button, others treat the group as one stop. In the second
    // case RadioButton1 alone is expected to stand for the group.
    const bool everyOption = window->TabStopsOnEveryOption();
    Names expected;
    for (const char* name : cases::TabOrder) {
        // The conversion to std::string makes this compare the text and not two pointers.
        const bool passedOver = !everyOption && (name == std::string("RadioButton2") ||
                                                 name == std::string("RadioButton3"));
        if (form::ControlNamed(name).Visible && !passedOver) expected.emplace_back(name);
    }
    Names visited{expected.front()};
    // Follows Tab until it is back at the first control. The limit of 30 ends the walk if the
    // focus gets caught in a circle that leaves the first one out; the comparison below then fails
    // instead of the test hanging.
    for (std::string next = window->NextByTab(expected.front().c_str());
         next != expected.front() && visited.size() < 30; next = window->NextByTab(next.c_str())) {
        visited.push_back(next);
    }
    EXPECT_EQ(visited, expected);
    // The same order read from the definition.
    Names defined;
    // All visible options count here, as the definition knows nothing of a toolkit treating them
    // as one stop.
    for (const form::Control* c : form::TabOrder()) {
        if (c->Visible) defined.emplace_back(c->Name);
    }
    Names visible;
    for (const char* name : cases::TabOrder) {
        if (form::ControlNamed(name).Visible) visible.emplace_back(name);
    }
    EXPECT_EQ(defined, visible);
}

TEST_P(MainWindowLayoutTest, WindowHasAFixedSizeAndNoMaximiseButton) {
    EXPECT_EQ(window->ClientArea(form::WindowName),
              (form::Bounds{0, 0, form::ClientWidth, form::ClientHeight}));
    // The numbers are written out besides the constants, so changing the constants alone fails
    // here.
    EXPECT_EQ(window->ClientArea(form::WindowName), (form::Bounds{0, 0, 506, 520}));
    EXPECT_FALSE(window->IsResizable());
    EXPECT_FALSE(window->HasMaximiseButton());
    EXPECT_TRUE(window->HasMinimiseButton());
    EXPECT_TRUE(window->HasSystemMenu());
}

TEST_P(MainWindowLayoutTest, WindowOpensInTheMiddleOfTheWorkArea) {
    // For example, a frame 507 wide in a work area from 0 to 1920 can't be centred exactly: at
    // left 706 the doubled centres are 1920 and 1919, a difference of 1, which passes. At 705 the
    // difference is 3, which fails.
    const form::Bounds work = window->WorkArea();
    const form::Bounds frame = window->Frame();
    // Twice the centres, so that half a pixel counts.
    EXPECT_LE(std::abs((2 * work.Left + work.Width) - (2 * frame.Left + frame.Width)), 1)
        << testing::PrintToString(frame) << " in " << testing::PrintToString(work);
    EXPECT_LE(std::abs((2 * work.Top + work.Height) - (2 * frame.Top + frame.Height)), 1)
        << testing::PrintToString(frame) << " in " << testing::PrintToString(work);
}

TEST_P(MainWindowLayoutTest, FontsAreSongStyleExceptTheStatusBars) {
    // Any face of this list will do, while the pixel size has to match the table exactly.
    const Names songFaces(std::begin(form::SongFaceNames), std::end(form::SongFaceNames));
    for (const cases::FontCase& c : cases::Fonts) {
        SCOPED_TRACE(c.Name);
        const FontUsed used = window->FontOf(c.Name);
        EXPECT_EQ(used.Pixels, c.Pixels);
        EXPECT_NE(std::find(songFaces.begin(), songFaces.end(), used.Face), songFaces.end())
            << used.Face;
    }
}

TEST_P(MainWindowLayoutTest, HiddenControlsHoldTheVersionAndTheBank) {
    // The update button reads this box for its address, so its content matters although nobody
    // sees it.
    EXPECT_EQ(window->Text("Edit_SoftVer"), "1.0.20160127");
    struct BankCase {
        const char* name;
        const std::vector<std::string>& lines;
    };
    for (const BankCase& bank : {BankCase{"ListBox_Q", core::BuiltInQuestionLines()},
                                 BankCase{"ListBox_R", core::BuiltInAnswerLines()}}) {
        SCOPED_TRACE(bank.name);
        const Names items = window->Items(bank.name);
        // The loop below reads 36 items by index, so a shorter list has to stop the test.
        ASSERT_EQ(items.size(), 36u);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(items[static_cast<size_t>(i)], bank.lines[static_cast<size_t>(i)]);
            EXPECT_EQ(window->ItemHeight(bank.name, i), 12);
        }
    }
}

TEST_P(MainWindowLayoutTest, ButtonsCarryTheirCaptions) {
    for (const cases::CaptionCase& c : cases::ButtonCaptions) {
        EXPECT_EQ(window->Text(c.Name), c.Caption) << c.Name;
    }
}

TEST_P(MainWindowLayoutTest, ExplanationIsWrappedToItsWidthAndFitted) {
    // A label fits itself to its text when first shown, so the page has to be opened before its
    // place is read.
    window->ClickTab(2);
    // Each carriage return of the text breaks a line of the label.
    std::string text = form::ColourBlindnessExplanation();
    // Swaps one character for one other, so the text keeps its length and only the kind of break
    // changes.
    std::replace(text.begin(), text.end(), '\r', window->LabelLineBreak());
    EXPECT_EQ(window->Text("Label2"), text);
    const form::Bounds place = window->Place("Label2");
    EXPECT_EQ(place.Left, 23);
    EXPECT_EQ(place.Top, 16);
    // Together with the next check this allows widths from 433 to 448.
    EXPECT_LE(place.Width, 448);
    // Full-width characters fill each wrapped line to within one character of the width.
    EXPECT_GT(place.Width, 448 - 16);
    EXPECT_GE(place.Height, 10 * window->LineSpacing("Label2"));
    EXPECT_TRUE(window->IsOnShow("Label2"));
}

TEST_P(MainWindowLayoutTest, AboutPageShowsTheSiteHostOnOneLine) {
    window->ClickTab(3);
    EXPECT_EQ(window->Text("Label1"), form::SiteHostName(BuildInfo::SiteBaseAddress));
    const form::Bounds place = window->Place("Label1");
    EXPECT_EQ(place.Left, 184);
    EXPECT_EQ(place.Top, 152);
    // The label is as wide as its whole text and one line high, which leaves no room for a wrapped
    // line.
    EXPECT_EQ(place.Width, window->TextWidth("Label1"));
    EXPECT_EQ(place.Height, window->LineHeight("Label1"));
}

TEST_P(MainWindowLayoutTest, BannerAndQrCodeAreDrawnAtNaturalSizeFromTheCorner) {
    struct PictureCase {
        const char* name;
        int width;
        int height;
        int page;
    };
    // The QR code is decoded when its page is first shown.
    for (PictureCase c : {PictureCase{"Image2", 506, 81, 0}, PictureCase{"Image3", 280, 280, 1}}) {
        SCOPED_TRACE(c.name);
        // Image2 lies on the window itself, not on a page, so page 0 only keeps the opening state;
        // Image3 needs page 1.
        window->ClickTab(c.page);
        const Picture held = window->HeldPicture(c.name);
        // The sample points below are worked out from the expected size, so the held picture has
        // to have it.
        ASSERT_EQ(held.Width, c.width);
        ASSERT_EQ(held.Height, c.height);
        const Picture shown = window->Shown(c.name);
        // Two opposite corners and a point inside, for Image2 (0, 0), (505, 80) and (253, 27). The
        // far corner also requires the box to reach as far as the picture does.
        for (Point p :
             {Point{0, 0}, Point{c.width - 1, c.height - 1}, Point{c.width / 2, c.height / 3}}) {
            EXPECT_EQ(shown.At(p.X, p.Y), held.At(p.X, p.Y)) << p.X << "," << p.Y;
        }
    }
}

TEST_P(MainWindowLayoutTest, ControlsAPersonUsesHaveAccessibleNames) {
    // Pictures and the page control have no caption that could serve as a name, so the exact names
    // are checked.
    EXPECT_EQ(window->AccessibleName("Image1"), "色盲检测图");
    EXPECT_EQ(window->AccessibleName("Image3"), "手机版二维码");
    EXPECT_EQ(window->AccessibleName("PageControl1"), "页面");
    // The name of an option is the answer it offers, here the first one of question 1.
    EXPECT_EQ(window->AccessibleName("RadioButton1"), "22");
    for (const char* name : {"RadioButton2", "RadioButton3", "Button_NextQ", "Button_result",
                             "Button_RQ", "Button1", "Button2", "Button3"}) {
        EXPECT_FALSE(window->AccessibleName(name).empty()) << name;
    }
}

TEST_P(MainWindowLayoutTest, ControlsAndThePlateCarryTheirAccessibleDescriptions) {
    // Without such annotations there is nothing to compare, so the test is reported as skipped and
    // not as passed.
    if (!window->DescribesToScreenReaders()) {
        GTEST_SKIP() << "this system offers no accessibility annotations";
    }
    // The plate box's description names the plate on show.
    for (const form::Control& control : form::Controls()) {
        if (control.Kind == form::ControlKind::PlateBox) continue;
        EXPECT_EQ(window->AccessibleDescription(control.Name), control.AccessibleDescription)
            << control.Name;
    }
    EXPECT_EQ(window->AccessibleDescription("Image1"), form::PlateAccessibleDescription(1));
    // Answering moves on to question 2, and the description has to follow the plate.
    window->Answer(2);
    EXPECT_EQ(window->AccessibleDescription("Image1"), form::PlateAccessibleDescription(2));
    // Loading a plate directly leaves the question where it is, so this shows that the description
    // follows the picture and not the flow.
    window->LoadPlate(7);
    EXPECT_EQ(window->AccessibleDescription("Image1"), "第7张检测图");
}

}  // namespace

}  // namespace window_suite
