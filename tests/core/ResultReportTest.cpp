/*
 * Pins down the verdict and summary texts for given counts, and how ShowResult passes them to a
 * window. One parameterized test checks the verdicts from two tables of cases, the first for 36
 * questions and the second for other lengths. A RecordingWindow stands in for the screen.
 */
#include <gtest/gtest.h>

#include "tests/support/ExpectedTexts.h"

#include <ostream>

#include "core/ResultReport.h"
#include "tests/core/RecordingWindow.h"

namespace core {

namespace {

struct VerdictCase {
    int questions;
    int correct;
    const char* verdict;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. Without it, a failing case would be printed as raw bytes.
void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.correct << " of " << c.questions;
}

class VerdictTest : public testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTest, FirstRuleThatHoldsChoosesTheVerdict) {
    const auto& c = GetParam();
    EXPECT_EQ(VerdictText(c.questions, c.correct), c.verdict) << c.correct << " of " << c.questions;
}

// The rows lie on both sides of each change of verdict: 36 to 35 leaves Flawless, 34 to 33 leaves
// Normal.
INSTANTIATE_TEST_SUITE_P(FullBank, VerdictTest,
                         testing::Values(VerdictCase{36, 36, expected::Flawless},
                                         VerdictCase{36, 35, expected::Normal},
                                         VerdictCase{36, 34, expected::Normal},
                                         VerdictCase{36, 33, expected::ColourBlind},
                                         VerdictCase{36, 0, expected::ColourBlind}));

// The threshold is an absolute count, and a perfect score wins before it is looked at.
INSTANTIATE_TEST_SUITE_P(ShortAndLongBanks, VerdictTest,
                         testing::Values(VerdictCase{10, 10, expected::Flawless},
                                         VerdictCase{10, 9, expected::ColourBlind},
                                         VerdictCase{33, 33, expected::Flawless},
                                         VerdictCase{1, 0, expected::ColourBlind},
                                         VerdictCase{0, 0, expected::Flawless},
                                         VerdictCase{100, 34, expected::Normal},
                                         VerdictCase{100, 33, expected::ColourBlind}));

TEST(ResultReport, ShowsSummaryThenVerdictAsTwoMessages) {
    RecordingWindow window;
    ShowResult(36, 0, window);
    EXPECT_EQ(window.messages,
              (std::vector<std::string>{expected::Summary(36, 0), expected::ColourBlind}));
    // The total is checked too, so that any request besides the two messages fails the test.
    EXPECT_EQ(window.requests.size(), 2u);
}

TEST(ResultReport, SummaryHasNoSeparatorsOrFinalPunctuation) {
    EXPECT_EQ(SummaryText(36, 36), "总共36个题总共答对36个题");
    EXPECT_EQ(SummaryText(100, 7), "总共100个题总共答对7个题");
}

}  // namespace

}  // namespace core
