/*
 * Drives the main window through a WindowDriver and checks what it shows, how the test's flow
 * advances and what it asks of the desktop. The bodies are parameterised, so they run for each
 * front end that instantiates the suite, and the play-through, placement and exit tests also run
 * once per row of their table. Most fixtures open a fresh window before the body, while the error
 * tests open their own with chosen plate faults. Results are read back from three places: the
 * window's controls and pictures, the flow behind it, and the recorder that stands in for the
 * desktop. The recorder gathers everything since the window was made, so tests clear it before the
 * step they want to judge alone.
 */
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/PlateSizes.h"
#include "generated/BuildInfo.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/window/MainWindowSuite.h"

namespace window_suite {

namespace {

namespace cases = window_cases;
using Texts = std::vector<std::string>;

// Returns a std::string so that callers can append the const char* paths and queries with +.
std::string SiteRoot() {
    return BuildInfo::SiteBaseAddress;
}

// Takes a reference to an array of exactly three, so a table with another number of options does
// not compile. The vector it returns compares directly with OptionTexts().
Texts Options(const char* const (&captions)[3]) {
    return {captions[0], captions[1], captions[2]};
}

using Size = std::pair<int, int>;

// Plates count from 1 while the flow's question index counts from 0, so the question at index 1
// goes with plate 2.
Size ExpectedPlateSize(int plate) {
    const core::PlateSize size = core::PlateSizeOf(plate);
    return {size.width, size.height};
}

Size SizeOf(const Picture& picture) {
    return {picture.Width, picture.Height};
}

TEST_P(MainWindowTest, OpensOnQuestionOneAwaitingAChoice) {
    EXPECT_EQ(window->Text(form::WindowName), cases::OpeningCaption);
    EXPECT_EQ(window->AppId(), expected::AppId);
    EXPECT_EQ(window->AppTitle(), expected::Title);
    EXPECT_EQ(window->CurrentPage(), 0);
    EXPECT_TRUE(window->IsOnShow("TabSheet1"));
    EXPECT_EQ(window->PageCaption(0), expected::Title);
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(1));
    EXPECT_EQ(window->OptionTexts(), Options(cases::FirstOptions));
    EXPECT_EQ(window->PanelText(0), cases::FirstProgressText);
    EXPECT_EQ(window->PanelText(1), cases::CountText);
    // Next waits for a choice; the result and restart buttons wait for the end of the test.
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
    EXPECT_FALSE(window->IsEnabled("Button_result"));
    EXPECT_FALSE(window->IsEnabled("Button_RQ"));
    EXPECT_TRUE(window->AllOptionsEnabled());
    EXPECT_FALSE(window->AnyOptionSelected());
    // The recorder was handed over when the window was made, so a box raised during creation would
    // show up here too.
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_P(MainWindowTest, ChoosingAnOptionEnablesNextAndTheLastChoiceCounts) {
    window->Click("RadioButton1");
    EXPECT_TRUE(window->IsEnabled("Button_NextQ"));
    window->Click("RadioButton1");  // already selected: nothing changes
    EXPECT_TRUE(window->IsChecked("RadioButton1"));
    window->Click("RadioButton3");
    EXPECT_FALSE(window->IsChecked("RadioButton1"));

    // "17" is the right answer of question 1 only if the bank says so; judge by the bank.
    const bool option3IsRight = window->RightOption() == 3;
    // The right option had to be read before this click, because the click judges the answer and
    // moves on to the next question.
    window->Click("Button_NextQ");
    EXPECT_EQ(window->Flow().QuestionIndex(), 1);
    EXPECT_EQ(window->Flow().CorrectCount(), option3IsRight ? 1 : 0);
    // The readings hold one option number, 1 to 3, per answered question. Option 1 was clicked
    // first, but only the 3 that replaced it is recorded.
    EXPECT_EQ(window->Flow().ChosenReadings(), (core::Readings{3}));
    // Unselecting the options for the next question made no choice.
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
    EXPECT_FALSE(window->AnyOptionSelected());
    EXPECT_EQ(window->PanelText(0), cases::SecondProgressText);
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(2));
    EXPECT_EQ(window->OptionTexts(), Options(cases::SecondOptions));

    // After the program unselected them, the options still exclude one another.
    window->Click("RadioButton1");
    window->Click("RadioButton2");
    EXPECT_FALSE(window->IsChecked("RadioButton1"));
    window->Click("Button_NextQ");
    EXPECT_EQ(window->Flow().ChosenReadings(), (core::Readings{3, 2}));
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_P(PlayThroughTest, EndsWithTheMessagesAndTheFinishedPhase) {
    for (int question = 0; question < 36; ++question) {
        // Asked anew in each round, since every question has its own right option.
        const int right = window->RightOption();
        // The expression right % 3 + 1 picks a wrong option that still exists: 1 gives 2, 2 gives
        // 3 and 3 gives 1. With WrongAnswers = 2, questions 0 and 1 are answered wrong and the
        // other 34 right.
        window->Answer(question < Case().WrongAnswers ? right % 3 + 1 : right);
    }
    // Compares the whole list, so the order counts and an extra or repeated message fails as well.
    EXPECT_EQ(recorder.messages, (Texts{cases::FinishedMessage, Case().Summary, Case().Verdict}));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(window->Flow().CorrectCount(), 36 - Case().WrongAnswers);
    // The index ends one past the last question, whose index is 35, while the progress text
    // checked below stays at question 36.
    EXPECT_EQ(window->Flow().QuestionIndex(), 36);
    // The last question stays on show, with its options disabled.
    EXPECT_EQ(window->OptionTexts(), Options(cases::LastOptions));
    EXPECT_FALSE(window->AnyOptionEnabled());
    EXPECT_FALSE(window->AnyOptionSelected());
    EXPECT_EQ(window->PanelText(0), cases::LastProgressText);
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(36));
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
    EXPECT_TRUE(window->IsEnabled("Button_result"));
    EXPECT_TRUE(window->IsEnabled("Button_RQ"));
}

TEST_P(MainWindowTest, ResultPressedAgainRepeatsTheReport) {
    window->FinishTest();
    // Stops the test here if the count is off, because the next line steps past the first message
    // and needs it to exist.
    ASSERT_EQ(recorder.messages.size(), 3u);
    // Leaves out the finished message and keeps the summary and the verdict. It is a copy, so it
    // survives the Clear() that follows.
    const Texts report(recorder.messages.begin() + 1, recorder.messages.end());
    recorder.Clear();
    window->Click("Button_result");
    window->Click("Button_result");
    // Two presses give two full reports, and the finished message does not come back with them.
    EXPECT_EQ(recorder.messages, (Texts{report[0], report[1], report[0], report[1]}));
    EXPECT_EQ(window->Flow().QuestionIndex(), 36);
    EXPECT_TRUE(window->IsEnabled("Button_RQ"));
}

TEST_P(MainWindowTest, RestartReturnsToQuestionOne) {
    window->FinishTest();
    // Drops the three messages from finishing, so that the later checks for empty lists speak of
    // the restart alone.
    recorder.Clear();
    window->Click("Button_RQ");
    EXPECT_EQ(window->Flow().QuestionIndex(), 0);
    EXPECT_EQ(window->Flow().CorrectCount(), 0);
    EXPECT_EQ(window->OptionTexts(), Options(cases::FirstOptions));
    EXPECT_TRUE(window->AllOptionsEnabled());
    EXPECT_FALSE(window->AnyOptionSelected());
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(1));
    EXPECT_EQ(window->PanelText(0), cases::FirstProgressText);
    EXPECT_EQ(window->PanelText(1), cases::CountText);
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
    EXPECT_FALSE(window->IsEnabled("Button_result"));
    EXPECT_FALSE(window->IsEnabled("Button_RQ"));
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
    // The test can be played again from the start.
    window->Click("RadioButton2");
    EXPECT_TRUE(window->IsEnabled("Button_NextQ"));
    window->Click("Button_NextQ");
    // A single reading shows that the 36 answers of the finished run were dropped.
    EXPECT_EQ(window->Flow().ChosenReadings(), (core::Readings{2}));
}

// The plate is drawn unscaled at the offset, cut at the box's edges, and the box shows the
// window's background around it. Read back from what the window painted.
TEST_P(PlatePlacementTest, PaintsThePlateCentredAndCut) {
    window->LoadPlate(Case().Plate);
    const Picture plate = window->HeldPicture("Image1");
    ASSERT_EQ(SizeOf(plate), ExpectedPlateSize(Case().Plate));
    // A negative offset means the plate starts outside the box. Plate 26 lies at (18, -15), so its
    // first 15 rows are cut and box row 0 shows plate row 15.
    EXPECT_EQ(window->PlateOffset(), (Point{Case().X, Case().Y}));

    const Picture shown = window->Shown("Image1");
    // The loops below take their bounds from the painted picture, so its size must be right before
    // any point is compared.
    ASSERT_EQ(SizeOf(shown), Size(core::PlateBoxWidth, core::PlateBoxHeight));
    // The corner serves as the background sample because each placement in the table has a
    // positive X, which keeps column 0 off the plate. A case with both X and Y at or below 0 would
    // sample the plate instead.
    const std::uint32_t background = shown.At(0, 0);
    int platePixels = 0;
    int wrong = 0;
    for (int y = 0; y < shown.Height; ++y) {
        for (int x = 0; x < shown.Width; ++x) {
            const int px = x - Case().X;
            const int py = y - Case().Y;
            const bool onPlate = px >= 0 && py >= 0 && px < plate.Width && py < plate.Height;
            const std::uint32_t want = onPlate ? plate.At(px, py) : background;
            // The counter goes up only on a mismatch, and only the first five are printed, so a
            // misplaced plate does not flood the log. The total is still checked after the loops.
            if (shown.At(x, y) != want && ++wrong <= 5) {
                ADD_FAILURE() << "box point " << x << "," << y << " shows " << std::hex
                              << shown.At(x, y) << ", not " << want;
            }
            // Counts by position, not by colour, so plate points that happen to match the
            // background are included.
            platePixels += onPlate ? 1 : 0;
        }
    }
    EXPECT_EQ(wrong, 0);
    // The plate covers what it should of the box: its whole width, and all rows it has left.
    EXPECT_EQ(platePixels, plate.Width * std::min(plate.Height, core::PlateBoxHeight));
}

TEST_P(MainWindowTest, MissingPlateRaisesAndThePreviousPlateStays) {
    // Moves away from the opening plate first, so that falling back to plate 1 would not pass for
    // keeping the previous one.
    window->LoadPlate(26);
    const Picture before = window->HeldPicture("Image1");
    try {
        // Called directly, the driver lets the exception through to the test; in the error tests a
        // failed load reaches the recorder instead.
        window->LoadPlate(37);
        FAIL() << "plate 37 does not exist";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Resource JpgImage_37 not found");
    }
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(26));
    EXPECT_TRUE(window->HeldPicture("Image1") == before);
}

TEST_P(MainWindowTest, LoadingTheSamePlateTwiceShowsItUnchanged) {
    window->LoadPlate(3);
    const Picture first = window->HeldPicture("Image1");
    const Picture before = window->Shown("Image1");
    window->LoadPlate(3);
    EXPECT_TRUE(window->HeldPicture("Image1") == first);
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(3));
    const Picture after = window->Shown("Image1");
    // The loops run over the first picture's size and index both pictures, so the sizes must agree
    // before they start.
    ASSERT_EQ(SizeOf(before), SizeOf(after));
    for (int y = 0; y < before.Height; ++y) {
        for (int x = 0; x < before.Width; ++x) {
            ASSERT_EQ(before.At(x, y), after.At(x, y)) << x << "," << y;
        }
    }
}

TEST_P(MainWindowTest, WebButtonsOpenTheAddressesAndLeaveTheTestAlone) {
    // A choice is made before the web buttons are pressed, so the checks below can tell whether
    // they disturbed it.
    window->Click("RadioButton2");
    window->Click("Button2");
    window->Click("Button3");
    EXPECT_EQ(recorder.addresses,
              (Texts{SiteRoot() + cases::UpdateQuery, SiteRoot() + cases::OnlineTestPath}));
    EXPECT_EQ(window->Flow().QuestionIndex(), 0);
    EXPECT_TRUE(window->IsEnabled("Button_NextQ"));
    EXPECT_TRUE(window->IsChecked("RadioButton2"));
    EXPECT_TRUE(recorder.messages.empty());
    window->Click("Button_NextQ");
    EXPECT_EQ(window->Flow().ChosenReadings(), (core::Readings{2}));
}

TEST_P(MainWindowTest, UpdateAddressReadsTheVersionBoxEachTime) {
    window->SetText("Edit_SoftVer", "2.0");
    window->Click("Button2");
    // The version comes from the edited box, not from a constant: the address ends in
    // "?v=Orlavinta2.0".
    EXPECT_EQ(recorder.addresses, Texts{SiteRoot() + "?v=" + expected::AppId + "2.0"});
}

TEST_P(MainWindowTest, WebButtonsWorkAfterTheTestHasFinished) {
    window->FinishTest();
    window->Click("Button3");
    EXPECT_EQ(recorder.addresses, Texts{SiteRoot() + cases::OnlineTestPath});
}

TEST_P(MainWindowTest, SwitchingPagesShowsOnePageAndLeavesTheTestAlone) {
    window->Click("RadioButton3");
    // Page 0 comes last because the window opens on it; this way it too is reached by a click.
    for (int page : {1, 2, 3, 0}) {
        window->ClickTab(page);
        EXPECT_EQ(window->CurrentPage(), page);
        for (int other = 0; other < 4; ++other) {
            EXPECT_EQ(window->IsOnShow(cases::Pages[other].Name), other == page)
                << "page " << cases::Pages[other].Name << " with tab " << page << " selected";
        }
    }
    EXPECT_TRUE(window->IsChecked("RadioButton3"));
    EXPECT_TRUE(window->IsEnabled("Button_NextQ"));
    window->Click("Button_NextQ");
    EXPECT_EQ(window->Flow().ChosenReadings(), (core::Readings{3}));
}

TEST_P(ExitTest, ClosesTheWindowWithoutAQuestion) {
    // AwaitingChoice has no branch: the window is used just as it was opened.
    if (Case() == cases::Phase::ChoiceMade) {
        window->Click("RadioButton1");
    } else if (Case() == cases::Phase::MidTest) {
        // Only the progress matters here, so option 2 is given five times whether it is right or
        // not.
        for (int question = 0; question < 5; ++question) window->Answer(2);
    } else if (Case() == cases::Phase::Finished) {
        window->FinishTest();
    }
    // Finishing the test leaves messages behind; without this they would be taken for boxes raised
    // by Exit.
    recorder.Clear();
    window->Click("Button1");
    EXPECT_TRUE(window->IsClosed());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

// A plate that is missing ends the step that asked for it; what came before stays done and the
// error is shown once.
TEST_P(MainWindowErrorTest, MissingPlateAbandonsTheAdvanceAndIsReported) {
    // Plate 1 is intact, so the window opens normally and the fault is met only on the way to
    // question 2.
    const auto window = Open({.Missing = 2});
    window->Click("RadioButton1");
    window->Click("Button_NextQ");

    // The reported text ends with a full stop, which the exception's own text for a missing plate
    // does not have.
    EXPECT_EQ(recorder.errors, Texts{"Resource JpgImage_2 not found."});
    // The flow and the progress text have already moved on when the plate fails, and they are not
    // rolled back.
    EXPECT_EQ(window->Flow().QuestionIndex(), 1);
    EXPECT_EQ(window->PanelText(0), cases::SecondProgressText);
    // Plate 1 and the options of question 1 stay: the captions were to follow the plate.
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(1));
    EXPECT_EQ(window->Text("RadioButton1"), "22");
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
}

TEST_P(MainWindowErrorTest, BadPlateDataIsReportedNamingThePlate) {
    const auto window = Open({.Damaged = 1});
    // The window is still returned and the failure lands in the recorder. The count must hold
    // before front() is read below.
    ASSERT_EQ(recorder.errors.size(), 1u);
    EXPECT_NE(recorder.errors.front().find("JpgImage_1"), std::string::npos)
        << recorder.errors.front();
    // Creation stopped at the plate, before the options of question 1 were set.
    EXPECT_EQ(window->Text("RadioButton1"), "");
    // The caption is in place even though creation stopped at the plate.
    EXPECT_EQ(window->Text(form::WindowName), cases::OpeningCaption);
}

// The window made as the program makes it opens on plate 1 without an error.
TEST_P(MainWindowErrorTest, ProgramWindowOpensWithItsOwnPlates) {
    const auto window = Open({});
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(SizeOf(window->HeldPicture("Image1")), ExpectedPlateSize(1));
    EXPECT_EQ(window->Text(form::WindowName), cases::OpeningCaption);
}

}  // namespace

}  // namespace window_suite
