/*
 * Drives the form's controller through simulated clicks and checks what it asks of the window and
 * the desktop. A click runs the handler the form definition names for that control; the effects
 * are then read from the view's request log and control state, from the desktop's recorded
 * messages, errors and addresses, and from the controller's flow. The request log and the messages
 * pile up, so a test that looks at one step clears them just before it.
 */
#include "form/FormController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/QuestionBank.h"
#include "form/FormControllerForTests.h"
#include "form/FormDefinition.h"
#include "generated/BuildInfo.h"
#include "tests/form/RecordingView.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/MainWindowCases.h"
#include "tests/support/RecordingDesktop.h"

namespace form {

namespace {

namespace cases = window_cases;
using Log = std::vector<std::string>;

// The controller over a window without a toolkit, created as the front ends create it: the
// form's creation handler runs first.
class FormControllerTest : public testing::Test {
  protected:
    void SetUp() override {
        // The view needs the controller first: creation raises a click on Button_LoadPic, which
        // the view delivers through this pointer.
        view.controller = &controller;
        controller.Run(form::WindowOnCreate);
    }

    // The option (1 to 3) whose caption is the current question's right answer, or a wrong one.
    int OptionFor(bool right) const {
        const int index = controller.Flow().QuestionIndex();
        const std::string answer = core::AnswerOf(form::ListBoxBankLines(view), index);
        // Question 1 offers 22, 27 and 17 with 17 right, so rightK is 3 and the wrong option wraps
        // round to 1. The search has no upper bound: one of the three captions must equal the
        // answer.
        int rightK = 1;
        while (view.Text("RadioButton" + std::to_string(rightK)) != answer) ++rightK;
        return right ? rightK : rightK % 3 + 1;
    }

    void Answer(int k) {
        // The choice comes first, since each advance disables Button_NextQ until an option is
        // picked again.
        view.Click("RadioButton" + std::to_string(k));
        view.Click("Button_NextQ");
    }

    test_support::RecordingDesktop desktop;
    RecordingView view;
    // Declared after the view and the desktop it is built from, so that both exist before it and
    // outlive it.
    form::FormController controller{view, desktop};
};

TEST_F(FormControllerTest, CreationSetsTheCaptionsAndShowsQuestionOne) {
    EXPECT_EQ(view.requests,
              (Log{"text Form1 " + std::string(cases::OpeningCaption),
                   "text TabSheet1 " + std::string(expected::Title), "raise Button_LoadPic",
                   "plate 1", "text RadioButton1 22", "text RadioButton2 27",
                   "text RadioButton3 17", "panel 1 " + std::string(cases::CountText),
                   "panel 0 " + std::string(cases::FirstProgressText)}));
    EXPECT_EQ(controller.AppId(), expected::AppId);
    EXPECT_EQ(controller.AppTitle(), expected::Title);
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.errors.empty());
}

TEST_F(FormControllerTest, NextJudgesTheLastChoiceAndShowsTheNextQuestion) {
    view.Click("RadioButton3");
    EXPECT_TRUE(view.Enabled("Button_NextQ"));
    view.Click("RadioButton1");
    // Drops the requests of creation and of the two choices, leaving only those of the advance.
    view.requests.clear();
    view.Click("Button_NextQ");
    EXPECT_EQ(view.requests,
              (Log{"disable Button_NextQ", "uncheck RadioButton1", "uncheck RadioButton2",
                   "uncheck RadioButton3", "panel 0 " + std::string(cases::SecondProgressText),
                   "raise Button_LoadPic", "plate 2", "text RadioButton1 888",
                   "text RadioButton2 628", "text RadioButton3 608"}));
    EXPECT_EQ(controller.Flow().ChosenReadings(), (core::Readings{1}));
    EXPECT_EQ(controller.Flow().CorrectCount(), 0);  // question 1's answer is 17
}

class PlayThroughTest : public FormControllerTest,
                        public testing::WithParamInterface<cases::PlayThrough> {};

TEST_P(PlayThroughTest, TheLastAnswerShowsTheMessagesInOrderAndFinishes) {
    // The wrong answers come first: with WrongAnswers at 2, questions 1 and 2 are missed and the
    // other 34 are right.
    for (int i = 0; i < 36; ++i) Answer(OptionFor(i >= GetParam().WrongAnswers));
    EXPECT_EQ(desktop.messages,
              (Log{cases::FinishedMessage, GetParam().Summary, GetParam().Verdict}));
    EXPECT_EQ(view.panels[0], cases::LastProgressText);
    EXPECT_EQ(view.plate, 36);
    for (const char* option : {"RadioButton1", "RadioButton2", "RadioButton3"}) {
        EXPECT_FALSE(view.Enabled(option));
    }
    EXPECT_TRUE(view.Enabled("Button_result"));
    EXPECT_TRUE(view.Enabled("Button_RQ"));

    // Without this the messages of the last answer would still be there; the result button repeats
    // the summary and verdict but not the finished message.
    desktop.Clear();
    view.Click("Button_result");
    EXPECT_EQ(desktop.messages, (Log{GetParam().Summary, GetParam().Verdict}));
    view.Click("Button_RQ");
    EXPECT_EQ(controller.Flow().QuestionIndex(), 0);
    EXPECT_EQ(view.plate, 1);
    EXPECT_TRUE(desktop.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Scores, PlayThroughTest, testing::ValuesIn(cases::PlayThroughs));

// The load button's handler loads the plate the test asked for; its error abandons the
// handler that asked and is shown once.
TEST_F(FormControllerTest, AMissingPlateEndsTheAdvanceAtThatStepAndIsShownOnce) {
    view.missing = {2};
    Answer(1);
    EXPECT_EQ(desktop.errors, Log{"Resource JpgImage_2 not found."});
    EXPECT_EQ(view.plate, 1);
    EXPECT_EQ(view.panels[0], cases::SecondProgressText);  // set before the plate
    EXPECT_EQ(view.Text("RadioButton1"), "22");            // never reached
    // The flow has already moved on although the window still shows the first plate and its
    // options.
    EXPECT_EQ(controller.Flow().QuestionIndex(), 1);
}

TEST_F(FormControllerTest, TheBankIsReadFromTheListBoxesAtEveryAccess) {
    // Index 1 is question 2, changed before the advance reaches it; its second option then reads
    // "b".
    view.lists["ListBox_Q"][1] = "2 a b c";
    Answer(1);
    EXPECT_EQ(view.Text("RadioButton2"), "b");

    view.lists["ListBox_R"].pop_back();
    // One question is already answered, so these 35 clicks end on question 36, whose answer line
    // (index 35) is gone. Judging it fails and the flow stays there.
    for (int i = 1; i < 36; ++i) Answer(1);
    EXPECT_EQ(desktop.errors, Log{"List index out of bounds (35)"});
    EXPECT_EQ(controller.Flow().QuestionIndex(), 35);
}

TEST_F(FormControllerTest, LinksOpenTheSitesPagesAndExitCloses) {
    view.Click("Button2");
    // The version is taken from the edit box at each click, so the second address differs from the
    // first.
    view.texts["Edit_SoftVer"] = "2.0";
    view.Click("Button2");
    view.Click("Button3");
    const std::string root = BuildInfo::SiteBaseAddress;
    EXPECT_EQ(desktop.addresses, (Log{root + cases::UpdateQuery, root + "?v=Orlavinta2.0",
                                      root + cases::OnlineTestPath}));
    EXPECT_FALSE(view.closed);
    view.Click("Button1");
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(controller.Flow().QuestionIndex(), 0);
}

TEST_F(FormControllerTest, EveryEventOfTheDefinitionNamesAHandlerAndNoOtherNameRuns) {
    EXPECT_TRUE(form::HasHandler(form::WindowOnCreate));
    for (const form::Control& control : form::Controls()) {
        if (*control.OnClick != '\0') {
            EXPECT_TRUE(form::HasHandler(control.OnClick)) << control.Name;
        }
    }
    // An unknown name throws out of Run to its caller, unlike an error inside a handler, which the
    // desktop shows.
    EXPECT_THROW(controller.Run("Button4Click"), std::out_of_range);
    // A control without an event runs nothing.
    EXPECT_FALSE(form::HasHandler(""));
    EXPECT_THROW(controller.Run(""), std::out_of_range);
}

}  // namespace

}  // namespace form
