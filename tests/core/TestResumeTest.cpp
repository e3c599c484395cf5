#include <gtest/gtest.h>

#include <stdexcept>

#include "BuiltInBank.h"
#include "RecordingWindow.h"
#include "TestFlow.h"

namespace {

class ResumeFixture : public testing::Test {
  protected:
    ResumeFixture() : bank(BuiltInQuestionLines(), BuiltInAnswerLines()), flow(bank, window) {
        window.onResultReport = [this] { flow.ShowResult(); };
        flow.StartTest();
        window.ClearLog();
    }

    VectorBankLines bank;
    RecordingWindow window;
    TestFlow flow;
};

TEST_F(ResumeFixture, MidTestShowsThatQuestionAwaitingAChoice) {
    flow.ResumeTest(4, 3);
    EXPECT_EQ(flow.QuestionIndex(), 4);
    EXPECT_EQ(flow.CorrectCount(), 3);
    EXPECT_EQ(window.plate, 5);
    EXPECT_EQ(window.captions, (Options{"五角星", "圆形", "三角形"}));
    EXPECT_EQ(window.progressText, "当前为第5题");
    EXPECT_EQ(window.countText, "当前共有36条答题");
    EXPECT_TRUE(window.optionsEnabled);
    EXPECT_FALSE(window.nextEnabled);
    EXPECT_FALSE(window.resultAndRestartEnabled);
    EXPECT_TRUE(window.messages.empty());
}

TEST_F(ResumeFixture, ResumedTestGoesOnCountingFromTheStoredCount) {
    flow.ResumeTest(35, 33);
    flow.ChooseOption(3);  // "6", the right answer of the last question
    flow.AdvanceQuestion();
    ASSERT_EQ(window.messages.size(), 3u);
    EXPECT_EQ(window.messages[1], "总共36个题总共答对34个题");
}

TEST_F(ResumeFixture, FinishedTestShowsTheLastQuestionWithResultAndRestart) {
    flow.ResumeTest(36, 36);
    EXPECT_EQ(window.plate, 36);
    EXPECT_EQ(window.progressText, "当前为第36题");
    EXPECT_EQ(window.captions, (Options{"8", "9", "6"}));
    EXPECT_FALSE(window.optionsEnabled);
    EXPECT_TRUE(window.resultAndRestartEnabled);
    EXPECT_TRUE(window.messages.empty()) << "the report is not shown again";
    flow.ShowResult();
    EXPECT_EQ(window.messages.front(), "总共36个题总共答对36个题");
}

struct Unfit {
    int QuestionIndex;
    int CorrectCount;
};

class UnfitResume : public ResumeFixture, public testing::WithParamInterface<Unfit> {};

TEST_P(UnfitResume, IsRefusedAndChangesNothing) {
    const Unfit state = GetParam();
    EXPECT_FALSE(flow.FitsBank(state.QuestionIndex, state.CorrectCount));
    EXPECT_THROW(flow.ResumeTest(state.QuestionIndex, state.CorrectCount), std::invalid_argument);
    EXPECT_TRUE(window.requests.empty());
    EXPECT_EQ(flow.QuestionIndex(), 0);
    EXPECT_EQ(flow.CorrectCount(), 0);
}

// Beyond the bank, before it, more right answers than answers given, a negative count.
INSTANTIATE_TEST_SUITE_P(States, UnfitResume,
                         testing::Values(Unfit{37, 0}, Unfit{-1, 0}, Unfit{3, 4}, Unfit{5, -1}));

TEST(ResumeBank, TheLimitsOfTheBankFit) {
    VectorBankLines bank(BuiltInQuestionLines(), BuiltInAnswerLines());
    RecordingWindow window;
    TestFlow flow(bank, window);
    EXPECT_TRUE(flow.FitsBank(0, 0));
    EXPECT_TRUE(flow.FitsBank(36, 36));
    EXPECT_TRUE(flow.FitsBank(35, 0));
}

}  // namespace
