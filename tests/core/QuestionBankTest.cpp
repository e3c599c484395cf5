#include <gtest/gtest.h>

#include <algorithm>

#include "core/BuiltInBank.h"
#include "core/ListIndexError.h"
#include "core/QuestionBank.h"
#include "core/Unit_3464_Function.h"

namespace core {

namespace {

class BuiltInBankTest : public testing::Test {
  protected:
    VectorBankLines bank{BuiltInQuestionLines(), BuiltInAnswerLines()};
};

TEST_F(BuiltInBankTest, HoldsThirtySixQuestionsAndAnswers) {
    EXPECT_EQ(QuestionCount(bank), 36);
    EXPECT_EQ(BuiltInAnswerLines().size(), 36u);
}

TEST_F(BuiltInBankTest, ReadsOptionsAndAnswersAtKnownPositions) {
    EXPECT_EQ(OptionsOf(bank, 0), (Options{"22", "27", "17"}));
    EXPECT_EQ(AnswerOf(bank, 0), "17");
    EXPECT_EQ(OptionsOf(bank, 10), (Options{"PEACE", "19812", "902"}));
    EXPECT_EQ(AnswerOf(bank, 10), "PEACE");
    EXPECT_EQ(OptionsOf(bank, 26), (Options{"00", "88", "66"}));
    EXPECT_EQ(OptionsOf(bank, 33), OptionsOf(bank, 34));
    EXPECT_EQ(OptionsOf(bank, 33), (Options{"公鸡", "鸭子", "金鱼"}));
    EXPECT_EQ(AnswerOf(bank, 33), "金鱼");
    EXPECT_EQ(AnswerOf(bank, 34), "鸭子");
    EXPECT_EQ(OptionsOf(bank, 35), (Options{"8", "9", "6"}));
    EXPECT_EQ(AnswerOf(bank, 35), "6");
}

TEST_F(BuiltInBankTest, EveryLineIsWellFormedAndItsAnswerIsExactlyOneOption) {
    for (int i = 0; i < QuestionCount(bank); ++i) {
        SCOPED_TRACE(i);
        const auto question = SplitToList(BuiltInQuestionLines()[i], " ");
        const auto answer = SplitToList(BuiltInAnswerLines()[i], " ");
        ASSERT_EQ(question.size(), 4u);
        ASSERT_EQ(answer.size(), 2u);
        EXPECT_EQ(question[0], std::to_string(i + 1));
        EXPECT_EQ(answer[0], std::to_string(i + 1));
        const auto options = OptionsOf(bank, i);
        EXPECT_EQ(std::count(options.begin(), options.end(), AnswerOf(bank, i)), 1);
        EXPECT_NE(options[0], options[1]);
        EXPECT_NE(options[1], options[2]);
        EXPECT_NE(options[0], options[2]);
    }
}

TEST(QuestionBankErrors, PositionOutsideTheBankNamesTheIndex) {
    VectorBankLines bank{{"1 a b c"}, {"1 a"}};
    EXPECT_THROW(
        {
            try {
                OptionsOf(bank, 1);
            } catch (const ListIndexError& e) {
                EXPECT_STREQ(e.what(), "List index out of bounds (1)");
                throw;
            }
        },
        ListIndexError);
    EXPECT_THROW(AnswerOf(bank, -1), ListIndexError);
    EXPECT_THROW(AnswerOf(bank, 1), std::out_of_range);
}

TEST(QuestionBankErrors, MissingPieceNamesThePieceIndex) {
    VectorBankLines bank{{"1 a b"}, {"1"}};
    try {
        OptionsOf(bank, 0);
        FAIL() << "a question line without its third option was accepted";
    } catch (const ListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (3)");
    }
    try {
        AnswerOf(bank, 0);
        FAIL() << "an answer line without its answer was accepted";
    } catch (const ListIndexError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (1)");
    }
}

TEST(QuestionBankErrors, AnswerListShorterThanQuestionList) {
    VectorBankLines bank{{"1 a b c", "2 d e f"}, {"1 a"}};
    EXPECT_EQ(QuestionCount(bank), 2);
    EXPECT_EQ(AnswerOf(bank, 0), "a");
    EXPECT_THROW(AnswerOf(bank, 1), ListIndexError);
}

}  // namespace

}  // namespace core
