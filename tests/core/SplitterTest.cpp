/*
 * Fixes how SplitToList cuts a text at a separator, with one parameterized test over a table of
 * texts, separators and expected pieces. Each separator found adds a piece, even an empty one, so
 * " " cut at " " gives two empty pieces, while an empty text gives none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Unit_3464_Function.h"

namespace core {

namespace {

struct SplitCase {
    // Becomes part of the test's name through the generator at the end of the table, so it must be
    // unique and free of spaces and punctuation.
    const char* name;
    std::string text;
    std::string separator;
    std::vector<std::string> pieces;
};

class SplitToListTest : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitToListTest, GivesThePiecesBetweenSeparators) {
    const auto& c = GetParam();
    EXPECT_EQ(SplitToList(c.text, c.separator), c.pieces);
}

// Separators are matched from left to right without overlap: "a---b" cut at "--" loses the first
// two dashes and keeps "-b". An empty separator leaves the text whole.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitToListTest,
    testing::Values(SplitCase{"EmptyTextGivesNoPiece", "", " ", {}},
                    SplitCase{"EmptyTextAndSeparator", "", "", {}},
                    SplitCase{"NoSeparatorGivesWholeText", "PEACE", " ", {"PEACE"}},
                    SplitCase{"QuestionLine", "1 22 27 17", " ", {"1", "22", "27", "17"}},
                    SplitCase{
                        "ChineseLine", "4 方形 圆形 三角形", " ", {"4", "方形", "圆形", "三角形"}},
                    SplitCase{"DoubleSeparatorGivesEmptyPiece", "a  b", " ", {"a", "", "b"}},
                    SplitCase{"LeadingSeparator", " a", " ", {"", "a"}},
                    SplitCase{"TrailingSeparator", "a ", " ", {"a", ""}},
                    SplitCase{"OnlySeparator", " ", " ", {"", ""}},
                    SplitCase{"LongSeparatorRemovedWhole", "a--b", "--", {"a", "b"}},
                    SplitCase{"OddRunOfLongSeparator", "a---b", "--", {"a", "-b"}},
                    SplitCase{"EmptySeparatorNeverFound", "1 22", "", {"1 22"}},
                    SplitCase{"SeparatorLongerThanText", "ab", "abc", {"ab"}},
                    SplitCase{"ChineseSeparator", "马，牛，羊", "，", {"马", "牛", "羊"}}),
    [](const testing::TestParamInfo<SplitCase>& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace core
