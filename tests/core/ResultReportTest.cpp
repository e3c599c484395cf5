#include <gtest/gtest.h>

#include <ostream>

#include "RecordingWindow.h"
#include "ResultReport.h"

namespace {

const char* const kFlawless = "您简直是孙悟空在世，火眼金睛呀.";
const char* const kNormal = "您视力变色能力属于正常.";
const char* const kColourBlind = "您是色盲或色弱患者.";

struct VerdictCase {
    int questions;
    int correct;
    const char* verdict;
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.correct << " of " << c.questions;
}

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, FirstRuleThatHoldsChoosesTheVerdict) {
    const auto& c = GetParam();
    EXPECT_EQ(VerdictText(c.questions, c.correct), c.verdict) << c.correct << " of " << c.questions;
}

INSTANTIATE_TEST_SUITE_P(FullBank, VerdictTest,
                         testing::Values(VerdictCase{36, 36, kFlawless},
                                         VerdictCase{36, 35, kNormal}, VerdictCase{36, 34, kNormal},
                                         VerdictCase{36, 33, kColourBlind},
                                         VerdictCase{36, 0, kColourBlind}));

// The threshold is an absolute count, and a perfect score wins before it is looked at.
INSTANTIATE_TEST_SUITE_P(
    ShortAndLongBanks, VerdictTest,
    testing::Values(VerdictCase{10, 10, kFlawless}, VerdictCase{10, 9, kColourBlind},
                    VerdictCase{33, 33, kFlawless}, VerdictCase{1, 0, kColourBlind},
                    VerdictCase{0, 0, kFlawless}, VerdictCase{100, 34, kNormal},
                    VerdictCase{100, 33, kColourBlind}));

TEST(ResultReport, ShowsSummaryThenVerdictAsTwoMessages) {
    RecordingWindow window;
    ShowResult(36, 0, window);
    EXPECT_EQ(window.messages, (std::vector<std::string>{"总共36个题总共答对0个题", kColourBlind}));
    EXPECT_EQ(window.requests.size(), 2u);
}

TEST(ResultReport, SummaryHasNoSeparatorsOrFinalPunctuation) {
    EXPECT_EQ(SummaryText(36, 36), "总共36个题总共答对36个题");
    EXPECT_EQ(SummaryText(100, 7), "总共100个题总共答对7个题");
}

}  // namespace
