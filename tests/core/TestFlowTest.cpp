/*
 * Drives a TestFlow through whole and partial runs and checks what it asks of the window, in which
 * order, and what it keeps: the question index, the correct count and the chosen readings.
 * FlowFixture wires the flow to a RecordingWindow whose report callback calls ShowResult, so the
 * advance past the last question also shows the result. A test starts the flow, answers with
 * ChooseOption and AdvanceQuestion, and often clears the log just before the step it examines.
 * Small banks cover scoring, exact text comparison and an incomplete answer line.
 */
#include <gtest/gtest.h>

#include "tests/support/ExpectedTexts.h"

#include <algorithm>
#include <ostream>

#include "core/BuiltInBank.h"
#include "core/ListIndexError.h"
#include "core/QuestionBank.h"
#include "core/TestFlow.h"
#include "tests/core/RecordingWindow.h"

namespace core {

namespace {

using Log = std::vector<std::string>;

// A test flow over some bank, wired to a recording window whose Result press runs the report.
class FlowFixture : public testing::Test {
  protected:
    explicit FlowFixture(VectorBankLines lines = {BuiltInQuestionLines(), BuiltInAnswerLines()})
        : bank(std::move(lines)), flow(bank, window) {
        window.onResultReport = [this] { flow.ShowResult(); };
    }

    // Position of the right option (1 to 3) of question `index`, or of a wrong one.
    int OptionFor(int index, bool right) {
        const auto options = OptionsOf(bank, index);
        const auto answer = AnswerOf(bank, index);
        const int rightK =
            static_cast<int>(std::find(options.begin(), options.end(), answer) - options.begin()) +
            1;
        // The wrong option is the next one round: 1 gives 2, 2 gives 3 and 3 gives 1, so it is
        // never the right one. The answer must be among the options, or the search ends at
        // position 4.
        return right ? rightK : rightK % 3 + 1;
    }

    // Answers every question, the first `rightCount` of them correctly.
    void AnswerAll(int rightCount) {
        // Expects a flow standing at question one. The last advance ends the test and so runs the
        // report too.
        for (int i = 0; i < QuestionCount(bank); ++i) {
            flow.ChooseOption(OptionFor(i, i < rightCount));
            flow.AdvanceQuestion();
        }
    }

    // Members are built in this order, so the bank and the window exist before the flow is made
    // from them, and are destroyed after it.
    VectorBankLines bank;
    RecordingWindow window;
    TestFlow flow;
};

TEST_F(FlowFixture, StartShowsQuestionOneWithoutChangingEnabledStates) {
    flow.StartTest();
    // The exact comparison also proves that no "next" or "options" line was logged.
    EXPECT_EQ(window.requests, (Log{"plate 1", "captions 22 27 17", "count 当前共有36条答题",
                                    "progress 当前为第1题"}));
    EXPECT_EQ(flow.QuestionIndex(), 0);
    EXPECT_EQ(flow.CorrectCount(), 0);
    EXPECT_TRUE(flow.ChosenReadings().empty());
}

TEST_F(FlowFixture, ChoosingEnablesNextWhichJudgesThatChoice) {
    flow.StartTest();
    window.ClearLog();
    flow.ChooseOption(2);
    EXPECT_EQ(window.requests, (Log{"next on"}));
    flow.AdvanceQuestion();
    EXPECT_EQ(flow.ChosenReadings(), (Readings{2}));
}

TEST_F(FlowFixture, AdvanceJudgesThenShowsTheNextQuestion) {
    flow.StartTest();
    flow.ChooseOption(3);
    window.ClearLog();
    flow.AdvanceQuestion();
    EXPECT_EQ(window.requests, (Log{"next off", "unselect", "progress 当前为第2题", "plate 2",
                                    "captions 888 628 608"}));
    EXPECT_EQ(flow.CorrectCount(), 1);
    EXPECT_EQ(flow.QuestionIndex(), 1);
    // Advances without a new choice: "unselect" cleared the window's buttons, but the flow still
    // holds option 3 and records it for question two as well.
    flow.AdvanceQuestion();
    EXPECT_EQ(flow.ChosenReadings(), (Readings{3, 3})) << "an advance keeps the last choice";
}

TEST_F(FlowFixture, OnlyTheLastSelectionBeforeNextIsJudged) {
    flow.StartTest();
    flow.ChooseOption(1);  // "22": wrong
    flow.ChooseOption(3);  // "17": right
    flow.AdvanceQuestion();
    EXPECT_EQ(flow.CorrectCount(), 1);

    flow.ChooseOption(2);  // "628": right
    flow.ChooseOption(3);  // "608": wrong
    flow.AdvanceQuestion();
    EXPECT_EQ(flow.CorrectCount(), 1);
}

// Another language's words: the status texts, the messages and the options it names, while
// the readings and their judging stay those of the bank's places.
TEST(FlowInOtherWords, ShowsTheTestInTheWordsItIsGivenAndJudgesThePlaces) {
    // Only the middle option of question one gets a word of its own. The empty names leave the
    // bank's "22" and "17", and question two, which has no entry, shows the bank's captions.
    TestTexts words{"Question {n}",
                    "{n} questions",
                    "Done.",
                    "{correct} of {questions}",
                    {"Deficient.", "Normal.", "Perfect."},
                    {{"", "twenty-seven", ""}}};
    VectorBankLines bank{BuiltInQuestionLines(), BuiltInAnswerLines()};
    RecordingWindow window;
    TestFlow flow(bank, window, words);
    window.onResultReport = [&flow] { flow.ShowResult(); };
    flow.StartTest();
    EXPECT_EQ(window.captions, (Options{"22", "twenty-seven", "17"}));
    EXPECT_EQ(window.progressText, "Question 1");
    EXPECT_EQ(window.countText, "36 questions");
    for (int i = 0; i < QuestionCount(bank); ++i) {
        // Looks the answer up among the bank's captions, not the words shown, so the choice is a
        // place from 1 to 3 whatever the window displays.
        flow.ChooseOption(ReadingOfCaption(OptionsOf(bank, i), AnswerOf(bank, i)));
        flow.AdvanceQuestion();
        if (i == 0) {
            EXPECT_EQ(window.captions, (Options{"888", "628", "608"}));
        }
    }
    EXPECT_EQ(window.messages, (Log{"Done.", "36 of 36", "Perfect."}));
    EXPECT_EQ(flow.CorrectCount(), 36);
}

struct RunCase {
    int right;
    const char* verdict;
};

// GoogleTest finds this by the argument's type and uses it to print the case in a failure, instead
// of the struct's bytes.
void PrintTo(const RunCase& c, std::ostream* os) {
    *os << c.right << " right";
}

class WholeRunTest : public FlowFixture, public testing::WithParamInterface<RunCase> {};

TEST_P(WholeRunTest, CountsRightAnswersAndReportsTheVerdict) {
    flow.StartTest();
    AnswerAll(GetParam().right);
    EXPECT_EQ(flow.CorrectCount(), GetParam().right);
    // An index of 36 is one past the last question, which marks the run as finished.
    EXPECT_EQ(flow.QuestionIndex(), 36);
    EXPECT_EQ(window.messages, (Log{expected::Finished, expected::Summary(36, GetParam().right),
                                    GetParam().verdict}));
}

// The scores stand on both sides of each limit: only 36 is flawless, 35 and 34 are normal, and 33
// is already colour blind, as is 0.
INSTANTIATE_TEST_SUITE_P(Scores, WholeRunTest,
                         testing::Values(RunCase{36, expected::Flawless},
                                         RunCase{35, expected::Normal},
                                         RunCase{34, expected::Normal},
                                         RunCase{33, expected::ColourBlind},
                                         RunCase{0, expected::ColourBlind}));

TEST_F(FlowFixture, LastAnswerFinishesTheTestInOrderAndKeepsQuestion36Shown) {
    flow.StartTest();
    AnswerAll(35);  // stops short of nothing: all 36 answered, the last one wrong
    // Replay the end: the requests after the 36th Next, in order.
    const Log& log = window.requests;
    // The final advance begins with "next off", so the last such line marks where the end of the
    // test starts. The base of a reverse iterator points one past its element, hence the step back
    // by one to include that line in the tail.
    const auto lastNext = std::find(log.rbegin(), log.rend(), "next off");
    const Log tail(lastNext.base() - 1, log.end());
    EXPECT_EQ(tail, (Log{"next off", "unselect", "message 答题完毕.", "result+restart on",
                         "options off", "report", "message 总共36个题总共答对35个题",
                         "message 您视力变色能力属于正常."}));
    // The tail holds no progress, plate or captions request, so the window still shows what
    // question 36 set.
    EXPECT_EQ(window.progressText, "当前为第36题");
    EXPECT_EQ(window.plate, 36);
    EXPECT_EQ(window.captions, (Options{"8", "9", "6"}));
    EXPECT_FALSE(window.optionsEnabled);
    EXPECT_FALSE(window.nextEnabled);
    EXPECT_TRUE(window.resultAndRestartEnabled);
}

TEST_F(FlowFixture, ResultPressedAgainRepeatsTheSameTwoMessages) {
    flow.StartTest();
    AnswerAll(34);
    // Drops the three messages the finished run has already shown, so that only those of the
    // second press are compared.
    window.ClearLog();
    flow.ShowResult();
    EXPECT_EQ(window.messages, (Log{"总共36个题总共答对34个题", expected::Normal}));
    EXPECT_EQ(flow.CorrectCount(), 34);
    EXPECT_EQ(flow.QuestionIndex(), 36);
}

TEST_F(FlowFixture, RestartReturnsToQuestionOneAwaitingAChoice) {
    flow.StartTest();
    AnswerAll(36);
    window.ClearLog();
    flow.RestartTest();
    // The captions come before the plate here, the other way round than in StartTest. No "next"
    // line is expected, since the last advance had already turned it off.
    EXPECT_EQ(window.requests,
              (Log{"result+restart off", "captions 22 27 17", "plate 1", "count 当前共有36条答题",
                   "progress 当前为第1题", "options on"}));
    EXPECT_EQ(flow.QuestionIndex(), 0);
    EXPECT_EQ(flow.CorrectCount(), 0);
    EXPECT_FALSE(window.nextEnabled);

    AnswerAll(0);
    EXPECT_EQ(flow.CorrectCount(), 0) << "a restart must not carry the old count";
}

TEST_F(FlowFixture, KeepsEachJudgedReadingInOrderUntilTheNextStart) {
    flow.StartTest();
    AnswerAll(30);
    // Asserted, not just expected, because the loop below indexes up to 35.
    ASSERT_EQ(flow.ChosenReadings().size(), 36u);
    for (int i = 0; i < 36; ++i) {
        EXPECT_EQ(flow.ChosenReadings()[i], OptionFor(i, i < 30)) << i;
    }
    flow.RestartTest();
    EXPECT_TRUE(flow.ChosenReadings().empty());
    flow.ChooseOption(2);
    flow.ChooseOption(3);
    flow.AdvanceQuestion();
    EXPECT_EQ(flow.ChosenReadings(), (Readings{3})) << "only the last choice before Next counts";
}

// Captions are compared as text: exactly, case-sensitively, no numeric reading.
struct ExactCase {
    // Caption and answer go into space-separated bank lines, so neither may contain a space.
    std::string caption;
    std::string answer;
    bool right;
};

void PrintTo(const ExactCase& c, std::ostream* os) {
    *os << c.caption << " against " << c.answer;
}

class ExactComparisonTest : public testing::TestWithParam<ExactCase> {};

TEST_P(ExactComparisonTest, OnlyTheIdenticalTextIsRight) {
    const auto& c = GetParam();
    // A bank of one question whose first option is the caption under test; x and y only fill the
    // other two places. The single advance therefore judges it and ends the test.
    VectorBankLines bank{{"1 " + c.caption + " x y"}, {"1 " + c.answer}};
    RecordingWindow window;
    TestFlow flow(bank, window);
    flow.StartTest();
    flow.ChooseOption(1);
    flow.AdvanceQuestion();
    EXPECT_EQ(flow.CorrectCount(), c.right ? 1 : 0) << c.caption << " against " << c.answer;
}

// "0" and "000" equal "00" as numbers but not as text, "Peace" differs only in case, and "金" is
// just the beginning of its answer.
INSTANTIATE_TEST_SUITE_P(Captions, ExactComparisonTest,
                         testing::Values(ExactCase{"00", "00", true}, ExactCase{"0", "00", false},
                                         ExactCase{"000", "00", false}, ExactCase{"00", "0", false},
                                         ExactCase{"PEACE", "PEACE", true},
                                         ExactCase{"Peace", "PEACE", false},
                                         ExactCase{"金鱼", "金鱼", true},
                                         ExactCase{"金", "金鱼", false}));

class ShortBankFlow : public FlowFixture {
  protected:
    // The right options stand at places 1, 2 and 3 in turn.
    ShortBankFlow()
        : FlowFixture(VectorBankLines{{"1 a b c", "2 d e f", "3 g h i"}, {"1 a", "2 e", "3 i"}}) {}
};

// Three right is far below the 34 that counts as normal in the full bank, yet a full score is
// flawless whatever the number of questions.
TEST_F(ShortBankFlow, PerfectScoreBelowTheThresholdIsFlawless) {
    flow.StartTest();
    EXPECT_EQ(window.countText, "当前共有3条答题");
    AnswerAll(3);
    EXPECT_EQ(window.messages,
              (Log{expected::Finished, "总共3个题总共答对3个题", expected::Flawless}));
}

// One wrong answer of 36 is still normal, but one of three is not: the limit for normal does not
// shrink with the bank.
TEST_F(ShortBankFlow, AnyOtherScoreIsColourBlind) {
    flow.StartTest();
    AnswerAll(2);
    EXPECT_EQ(window.messages,
              (Log{expected::Finished, "总共3个题总共答对2个题", expected::ColourBlind}));
}

class BrokenAnswerFlow : public FlowFixture {
  protected:
    // The second answer line has its number but nothing at index 1, where the answer belongs. The
    // first line is whole, so one question can be judged before the failure.
    BrokenAnswerFlow() : FlowFixture(VectorBankLines{{"1 a b c", "2 d e f"}, {"1 a", "2"}}) {}
};

TEST_F(BrokenAnswerFlow, AdvanceThrowsAfterDisablingNextAndNothingIsUndone) {
    flow.StartTest();
    flow.ChooseOption(1);
    flow.AdvanceQuestion();
    flow.ChooseOption(2);
    window.ClearLog();
    // Caught by hand because the text of the error is checked as well as its type.
    try {
        flow.AdvanceQuestion();
        FAIL() << "an answer line without its answer was judged";
    } catch (const ListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (1)");
    }
    // Next is turned off and the options are cleared before the answer is looked up, so these two
    // requests stand although the advance failed. Index, count and readings remain as question one
    // left them.
    EXPECT_EQ(window.requests, (Log{"next off", "unselect"}));
    EXPECT_FALSE(window.nextEnabled);
    EXPECT_EQ(flow.QuestionIndex(), 1);
    EXPECT_EQ(flow.CorrectCount(), 1);
    EXPECT_EQ(flow.ChosenReadings(), (Readings{1})) << "a reading that was not judged is not kept";
}

}  // namespace

}  // namespace core
