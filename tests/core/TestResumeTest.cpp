/*
 * Checks that a test can be rebuilt from a list of stored readings, and that a list the bank
 * cannot accept leaves the running test alone. The fixture starts a fresh test over the built-in
 * bank and clears the window's log, so what a test sees afterwards comes from the resume. The
 * length of the list gives the question to show, and judging each reading against the bank gives
 * the score.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/BuiltInBank.h"
#include "core/QuestionBank.h"
#include "core/TestFlow.h"
#include "tests/core/RecordingWindow.h"

namespace core {

namespace {

class ResumeFixture : public testing::Test {
  protected:
    // The result callback is set before the test starts, because finishing the test needs it to
    // lead back into the flow. Clearing the log comes last, otherwise the start's own requests
    // would count as the resume's.
    ResumeFixture() : bank(BuiltInQuestionLines(), BuiltInAnswerLines()), flow(bank, window) {
        window.onResultReport = [this] { flow.ShowResult(); };
        flow.StartTest();
        window.ClearLog();
    }

    // The readings of the first `answered` questions: the first `right` of them right, the
    // others an option that is not the answer.
    Readings ReadingsOf(int answered, int right) const {
        Readings readings;
        for (int i = 0; i < answered; ++i) {
            const Reading answer = ReadingOfCaption(OptionsOf(bank, i), AnswerOf(bank, i));
            // A wrong reading is 1 unless 1 is the answer, then 2: answer 3 gives 1, answer 1
            // gives 2.
            readings.push_back(i < right ? answer : answer == 1 ? 2 : 1);
        }
        return readings;
    }

    // The flow is built from the bank and the window, so both must be declared before it.
    VectorBankLines bank;
    RecordingWindow window;
    TestFlow flow;
};

TEST_F(ResumeFixture, MidTestShowsThatQuestionAwaitingAChoice) {
    flow.ResumeTest(ReadingsOf(4, 3));
    EXPECT_EQ(flow.QuestionIndex(), 4);
    EXPECT_EQ(flow.CorrectCount(), 3);
    EXPECT_EQ(flow.ChosenReadings(), ReadingsOf(4, 3));
    // Plates count from 1 and question indexes from 0, so index 4 shows plate 5.
    EXPECT_EQ(window.plate, 5);
    EXPECT_EQ(window.captions, (Options{"五角星", "圆形", "三角形"}));
    EXPECT_EQ(window.progressText, "当前为第5题");
    EXPECT_EQ(window.countText, "当前共有36条答题");
    EXPECT_TRUE(window.optionsEnabled);
    EXPECT_FALSE(window.nextEnabled);
    EXPECT_FALSE(window.resultAndRestartEnabled);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(ResumeFixture, ResumedTestGoesOnCountingFromTheJudgedReadings) {
    flow.ResumeTest(ReadingsOf(35, 33));
    // Judging adds this answer to the 33 already right, hence 34 in the summary and a 36th
    // reading.
    flow.ChooseOption(3);  // "6", the right answer of the last question
    flow.AdvanceQuestion();
    ASSERT_EQ(window.messages.size(), 3u);
    EXPECT_EQ(window.messages[1], "总共36个题总共答对34个题");
    EXPECT_EQ(flow.ChosenReadings().size(), 36u);
}

TEST_F(ResumeFixture, FinishedTestShowsTheLastQuestionWithResultAndRestart) {
    flow.ResumeTest(ReadingsOf(36, 36));
    EXPECT_EQ(window.plate, 36);
    EXPECT_EQ(window.progressText, "当前为第36题");
    EXPECT_EQ(window.captions, (Options{"8", "9", "6"}));
    EXPECT_FALSE(window.optionsEnabled);
    EXPECT_TRUE(window.resultAndRestartEnabled);
    EXPECT_TRUE(window.messages.empty()) << "the report is not shown again";
    // Asked for directly, the report begins with the summary; no finishing message comes before
    // it.
    flow.ShowResult();
    EXPECT_EQ(window.messages.front(), "总共36个题总共答对36个题");
}

TEST_F(ResumeFixture, ReadingsThatDoNotFitAreRefusedAndChangeNothing) {
    // Three misfits: 37 readings for 36 questions, a reading above the last one, and a 0, which
    // stands for no choice.
    Readings tooMany = ReadingsOf(36, 36);
    tooMany.push_back(3);
    Readings noSuchOption = ReadingsOf(5, 5);
    noSuchOption[2] = LastReading + 1;
    Readings noneChosen = ReadingsOf(5, 5);
    noneChosen[4] = 0;
    for (const Readings& readings : {tooMany, noSuchOption, noneChosen}) {
        EXPECT_FALSE(flow.FitsBank(readings));
        EXPECT_THROW(flow.ResumeTest(readings), std::invalid_argument);
    }
    // Checking the readings must come before the first request to the window, or a refusal would
    // leave it half changed.
    EXPECT_TRUE(window.requests.empty());
    EXPECT_EQ(flow.QuestionIndex(), 0);
    EXPECT_EQ(flow.CorrectCount(), 0);
    // No readings at all fit, and so do 36 wrong ones: fitting does not depend on being right.
    EXPECT_TRUE(flow.FitsBank({}));
    EXPECT_TRUE(flow.FitsBank(ReadingsOf(36, 0)));
}

}  // namespace

}  // namespace core
