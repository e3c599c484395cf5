#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "BuildInfo.h"
#include "MainWindowCases.h"
#include "PlateResources.h"
#include "PlateSizes.h"
#include "Plates.h"
#include "ResourceErrors.h"
#include "Win32Utilities.h"
#include "WindowFixture.h"

using namespace win32;

namespace {

using Texts = std::vector<std::string>;
namespace cases = window_cases;

std::string SiteRoot() {
    return BuildInfo::SiteBaseAddress;
}

Texts Options(const char* const (&captions)[3]) {
    return {captions[0], captions[1], captions[2]};
}

SIZE ExpectedPlateSize(int plate) {
    const PlateSize size = PlateSizeOf(plate);
    return {size.width, size.height};
}

SIZE SizeOf(const Bitmap& picture) {
    return {picture.Width(), picture.Height()};
}

bool operator==(SIZE a, SIZE b) {
    return a.cx == b.cx && a.cy == b.cy;
}

using MainWindowTest = WindowFixture;

TEST_F(MainWindowTest, OpensOnQuestionOneAwaitingAChoice) {
    EXPECT_EQ(TextOf(form->Handle()), cases::OpeningCaption);
    EXPECT_EQ(form->AppId(), "Orlavinta");
    EXPECT_EQ(form->AppTitle(), "Quenvoria");
    EXPECT_EQ(SendMessageW(Find("PageControl1"), TCM_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(IsWindowVisible(Find("TabSheet1")));
    EXPECT_TRUE(SizeOf(form->PlateBox().Picture()) == ExpectedPlateSize(1));
    EXPECT_EQ((Texts{OptionText(1), OptionText(2), OptionText(3)}), Options(cases::FirstOptions));
    EXPECT_EQ(PanelText(0), cases::FirstProgressText);
    EXPECT_EQ(PanelText(1), cases::CountText);
    EXPECT_FALSE(IsEnabled("Button_NextQ"));
    EXPECT_FALSE(IsEnabled("Button_result"));
    EXPECT_FALSE(IsEnabled("Button_RQ"));
    EXPECT_TRUE(OptionEnabled(1) && OptionEnabled(2) && OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(MainWindowTest, ChoosingAnOptionEnablesNextAndTheLastChoiceCounts) {
    Click("RadioButton1");
    EXPECT_TRUE(IsEnabled("Button_NextQ"));
    EXPECT_EQ(form->Flow().ChosenAnswer(), "22");
    Click("RadioButton1");  // already selected: nothing changes
    EXPECT_EQ(form->Flow().ChosenAnswer(), "22");
    Click("RadioButton3");
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_FALSE(IsChecked("RadioButton1"));

    const bool option3IsRight = RightOption() == 3;
    Click("Button_NextQ");
    EXPECT_EQ(form->Flow().QuestionIndex(), 1);
    EXPECT_EQ(form->Flow().CorrectCount(), option3IsRight ? 1 : 0);
    // Unselecting the options for the next question made no choice.
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_FALSE(IsEnabled("Button_NextQ"));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(PanelText(0), cases::SecondProgressText);
    EXPECT_TRUE(SizeOf(form->PlateBox().Picture()) == ExpectedPlateSize(2));
    EXPECT_EQ((Texts{OptionText(1), OptionText(2), OptionText(3)}), Options(cases::SecondOptions));

    // After the program unselected them, the options still exclude one another.
    Click("RadioButton1");
    Click("RadioButton2");
    EXPECT_FALSE(IsChecked("RadioButton1"));
    EXPECT_EQ(form->Flow().ChosenAnswer(), "628");
    EXPECT_TRUE(recorder.errors.empty());
}

// The plate loader is never visible; the program raises its click even while it is disabled.
TEST_F(MainWindowTest, TheHiddenPlateLoaderRunsWhenDisabledToo) {
    ASSERT_FALSE(IsWindowVisible(Find("Button_LoadPic")));
    EnableWindow(Find("Button_LoadPic"), FALSE);
    Answer(1);
    const Bitmap& shown = form->PlateBox().Picture();
    const Bitmap plate2 = LoadPlate(2);
    ASSERT_TRUE(SizeOf(shown) == SizeOf(plate2));
    const std::size_t bytes = static_cast<std::size_t>(plate2.Width()) * plate2.Height() * 4;
    EXPECT_TRUE(std::equal(shown.Bits(), shown.Bits() + bytes, plate2.Bits()));
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(MainWindowTest, AnOptionTakingTheFocusIsNoChoice) {
    // The system reports a click when an unselected option takes the focus.
    SetFocus(Find("RadioButton2"));
    PumpMessages();
    EXPECT_FALSE(IsChecked("RadioButton2"));
    EXPECT_EQ(form->Flow().ChosenAnswer(), "");
    EXPECT_FALSE(IsEnabled("Button_NextQ"));
}

class PlayThroughTest : public WindowFixture,
                        public testing::WithParamInterface<cases::PlayThrough> {};

TEST_P(PlayThroughTest, EndsWithTheMessagesAndTheFinishedPhase) {
    for (int question = 0; question < 36; ++question) {
        const int right = RightOption();
        Answer(question < GetParam().WrongAnswers ? right % 3 + 1 : right);
    }
    EXPECT_EQ(recorder.messages,
              (Texts{cases::FinishedMessage, GetParam().Summary, GetParam().Verdict}));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(form->Flow().CorrectCount(), 36 - GetParam().WrongAnswers);
    EXPECT_EQ(form->Flow().QuestionIndex(), 36);
    // The last question stays on show, with its options disabled.
    EXPECT_EQ((Texts{OptionText(1), OptionText(2), OptionText(3)}), Options(cases::LastOptions));
    EXPECT_FALSE(OptionEnabled(1) || OptionEnabled(2) || OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(PanelText(0), cases::LastProgressText);
    EXPECT_TRUE(SizeOf(form->PlateBox().Picture()) == ExpectedPlateSize(36));
    EXPECT_FALSE(IsEnabled("Button_NextQ"));
    EXPECT_TRUE(IsEnabled("Button_result"));
    EXPECT_TRUE(IsEnabled("Button_RQ"));
}

INSTANTIATE_TEST_SUITE_P(Scores, PlayThroughTest, testing::ValuesIn(cases::PlayThroughs));

TEST_F(MainWindowTest, ResultPressedAgainRepeatsTheReport) {
    FinishTest();
    ASSERT_EQ(recorder.messages.size(), 3u);
    const Texts report(recorder.messages.begin() + 1, recorder.messages.end());
    ClearRecords();
    Click("Button_result");
    Click("Button_result");
    EXPECT_EQ(recorder.messages, (Texts{report[0], report[1], report[0], report[1]}));
    EXPECT_EQ(form->Flow().QuestionIndex(), 36);
    EXPECT_TRUE(IsEnabled("Button_RQ"));
}

TEST_F(MainWindowTest, RestartReturnsToQuestionOne) {
    FinishTest();
    ClearRecords();
    Click("Button_RQ");
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_EQ(form->Flow().CorrectCount(), 0);
    EXPECT_EQ((Texts{OptionText(1), OptionText(2), OptionText(3)}), Options(cases::FirstOptions));
    EXPECT_TRUE(OptionEnabled(1) && OptionEnabled(2) && OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_TRUE(SizeOf(form->PlateBox().Picture()) == ExpectedPlateSize(1));
    EXPECT_EQ(PanelText(0), cases::FirstProgressText);
    EXPECT_EQ(PanelText(1), cases::CountText);
    EXPECT_FALSE(IsEnabled("Button_NextQ"));
    EXPECT_FALSE(IsEnabled("Button_result"));
    EXPECT_FALSE(IsEnabled("Button_RQ"));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
    // The test can be played again from the start.
    Click("RadioButton2");
    EXPECT_EQ(form->Flow().ChosenAnswer(), "27");
    EXPECT_TRUE(IsEnabled("Button_NextQ"));
}

class PlatePlacementTest : public WindowFixture,
                           public testing::WithParamInterface<cases::PlacementCase> {};

// The plate is drawn unscaled at the offset, cut at the box's edges, and the box shows the
// window's background around it. Read back from what the window painted.
TEST_P(PlatePlacementTest, PaintsThePlateCentredAndCut) {
    const cases::PlacementCase expected = GetParam();
    form->LoadPlate(expected.Plate);
    const Bitmap& plate = form->PlateBox().Picture();
    ASSERT_TRUE(SizeOf(plate) == ExpectedPlateSize(expected.Plate));
    const POINT offset = form->PlateBox().PictureOffset();
    EXPECT_EQ(offset.x, expected.X);
    EXPECT_EQ(offset.y, expected.Y);

    const Bitmap shown = CaptureClientArea(Find("Image1"));
    ASSERT_EQ(shown.Width(), 257);
    ASSERT_EQ(shown.Height(), 193);
    const std::uint32_t background = shown.Pixel(0, 0) & 0xFFFFFF;
    int platePixels = 0;
    int wrong = 0;
    for (int y = 0; y < shown.Height(); ++y) {
        for (int x = 0; x < shown.Width(); ++x) {
            const int px = x - expected.X;
            const int py = y - expected.Y;
            const bool onPlate = px >= 0 && py >= 0 && px < plate.Width() && py < plate.Height();
            const std::uint32_t want = onPlate ? plate.Pixel(px, py) & 0xFFFFFF : background;
            if ((shown.Pixel(x, y) & 0xFFFFFF) != want && ++wrong <= 5) {
                ADD_FAILURE() << "box point " << x << "," << y << " shows " << std::hex
                              << (shown.Pixel(x, y) & 0xFFFFFF) << ", not " << want;
            }
            platePixels += onPlate ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The plate covers what it should of the box: its whole width, and all rows it has left.
    EXPECT_EQ(platePixels, plate.Width() * std::min(plate.Height(), 193));
}

INSTANTIATE_TEST_SUITE_P(Plates, PlatePlacementTest, testing::ValuesIn(cases::Placements));

TEST_F(MainWindowTest, MissingPlateRaisesAndThePreviousPlateStays) {
    form->LoadPlate(26);
    const Bitmap& box = form->PlateBox().Picture();
    const std::uint32_t middle = box.Pixel(box.Width() / 2, box.Height() / 2);
    try {
        form->LoadPlate(37);
        FAIL() << "plate 37 does not exist";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Resource JpgImage_37 not found");
    }
    EXPECT_TRUE(SizeOf(form->PlateBox().Picture()) == ExpectedPlateSize(26));
    EXPECT_EQ(form->PlateBox().Picture().Pixel(box.Width() / 2, box.Height() / 2), middle);
}

TEST_F(MainWindowTest, LoadingTheSamePlateTwiceShowsItUnchanged) {
    form->LoadPlate(3);
    const Bitmap before = CaptureClientArea(Find("Image1"));
    form->LoadPlate(3);
    const Bitmap after = CaptureClientArea(Find("Image1"));
    EXPECT_TRUE(SizeOf(form->PlateBox().Picture()) == ExpectedPlateSize(3));
    ASSERT_TRUE(SizeOf(before) == SizeOf(after));
    for (int y = 0; y < before.Height(); y += 3) {
        for (int x = 0; x < before.Width(); x += 3) {
            ASSERT_EQ(before.Pixel(x, y), after.Pixel(x, y)) << x << "," << y;
        }
    }
}

TEST_F(MainWindowTest, WebButtonsOpenTheAddressesAndLeaveTheTestAlone) {
    Click("RadioButton2");
    Click("Button2");
    Click("Button3");
    EXPECT_EQ(recorder.addresses,
              (Texts{SiteRoot() + cases::UpdateQuery, SiteRoot() + cases::OnlineTestPath}));
    EXPECT_EQ(form->Flow().ChosenAnswer(), "27");
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_TRUE(IsEnabled("Button_NextQ"));
    EXPECT_TRUE(IsChecked("RadioButton2"));
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(MainWindowTest, UpdateAddressReadsTheVersionBoxEachTime) {
    SetTextOf(Find("Edit_SoftVer"), "2.0");
    Click("Button2");
    EXPECT_EQ(recorder.addresses, Texts{SiteRoot() + "?v=Orlavinta2.0"});
}

TEST_F(MainWindowTest, WebButtonsWorkAfterTheTestHasFinished) {
    FinishTest();
    Click("Button3");
    EXPECT_EQ(recorder.addresses, Texts{SiteRoot() + cases::OnlineTestPath});
}

TEST_F(MainWindowTest, SwitchingPagesShowsOnePageAndLeavesTheTestAlone) {
    Click("RadioButton3");
    for (int page : {1, 2, 3, 0}) {
        ClickTab(page);
        EXPECT_EQ(SendMessageW(Find("PageControl1"), TCM_GETCURSEL, 0, 0), page);
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(IsWindowVisible(Find(cases::Pages[other].Name)) != FALSE, other == page)
                << "page " << cases::Pages[other].Name << " with tab " << page << " selected";
        }
    }
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_TRUE(IsChecked("RadioButton3"));
    EXPECT_TRUE(IsEnabled("Button_NextQ"));
}

class ExitTest : public WindowFixture, public testing::WithParamInterface<cases::Phase> {};

TEST_P(ExitTest, ClosesTheWindowWithoutAQuestion) {
    if (GetParam() == cases::Phase::ChoiceMade) {
        Click("RadioButton1");
    } else if (GetParam() == cases::Phase::MidTest) {
        for (int question = 0; question < 5; ++question) Answer(2);
    } else if (GetParam() == cases::Phase::Finished) {
        FinishTest();
    }
    ClearRecords();
    const HWND window = form->Handle();
    // Clicked without handling the waiting messages afterwards, which would take the end of
    // the loop off the queue.
    SendMessageW(Find("Button1"), BM_CLICK, 0, 0);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_EQ(form->Handle(), nullptr);
    // Closing the main window ends the program's message loop.
    MSG quit;
    EXPECT_TRUE(PeekMessageW(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Phases, ExitTest, testing::ValuesIn(cases::ExitPhases));

// Plate sources that stand for a program whose plate is missing or damaged.
Bitmap WithoutPlate2(int plate) {
    if (plate == 2) throw ResourceNotFoundError(form::PlateResourceName(2));
    return LoadPlate(plate);
}

Bitmap WithDamagedPlate1(int plate) {
    if (plate != 1) return LoadPlate(plate);
    static const std::array<std::byte, 8> damaged = {std::byte{0xFF}, std::byte{0xD8},
                                                     std::byte{0x00}, std::byte{0x13}};
    return DecodePicture(damaged, PictureFormat::Jpeg, form::PlateResourceName(1));
}

class MainWindowErrorTest : public testing::Test {
  protected:
    void TearDown() override { PumpMessages(); }
    RecordingDesktop recorder;
};

// A plate that is missing ends the step that asked for it; what came before stays done and the
// error is shown once.
TEST_F(MainWindowErrorTest, MissingPlateAbandonsTheAdvanceAndIsReported) {
    TForm1 form(GetModuleHandleW(nullptr), WithoutPlate2);
    form.Show();
    SendMessageW(form.Control("RadioButton1"), BM_CLICK, 0, 0);
    SendMessageW(form.Control("Button_NextQ"), BM_CLICK, 0, 0);

    EXPECT_EQ(recorder.errors, Texts{"Resource JpgImage_2 not found."});
    EXPECT_EQ(form.Flow().QuestionIndex(), 1);
    EXPECT_EQ(PanelText(form.Control("StatusBar1"), 0), cases::SecondProgressText);
    // Plate 1 and the options of question 1 stay: the captions were to follow the plate.
    EXPECT_TRUE(SizeOf(form.PlateBox().Picture()) == ExpectedPlateSize(1));
    EXPECT_EQ(TextOf(form.Control("RadioButton1")), "22");
    EXPECT_FALSE(IsWindowEnabled(form.Control("Button_NextQ")));
}

TEST_F(MainWindowErrorTest, BadPlateDataIsReportedNamingThePlate) {
    TForm1 form(GetModuleHandleW(nullptr), WithDamagedPlate1);
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_NE(recorder.errors.front().find("JpgImage_1"), std::string::npos)
        << recorder.errors.front();
    // Creation stopped at the plate, before the options of question 1 were set.
    EXPECT_EQ(TextOf(form.Control("RadioButton1")), "");
    EXPECT_EQ(TextOf(form.Handle()), cases::OpeningCaption);
}

// The window made as the program makes it opens on plate 1 without an error.
TEST_F(MainWindowErrorTest, ProgramWindowOpensWithItsOwnPlates) {
    TForm1 form(GetModuleHandleW(nullptr));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_TRUE(SizeOf(form.PlateBox().Picture()) == ExpectedPlateSize(1));
    EXPECT_EQ(TextOf(form.Handle()), cases::OpeningCaption);
}

}  // namespace

namespace {

// The window as the program's entry makes it: shown, with the focus on Exit, the first control
// of the Tab order; closing it by the title bar ends the message loop.
TEST(ProgramMainWindowTest, OpensShownWithTheFocusOnExitAndClosingItEndsTheLoop) {
    RecordingDesktop recorder;
    const HWND window = CreateMainWindow(GetModuleHandleW(nullptr));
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
