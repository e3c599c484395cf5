#include <gtest/gtest.h>

#include <string>

#include "core/FilledText.h"

namespace core {

namespace {

struct FillCase {
    const char* pattern;
    const char* filled;
};

// Places are filled wherever a language puts them, as often as it names them; a place with no
// value and a brace that closes nothing stay as written.
const FillCase FillCases[] = {
    {"当前为第{n}题", "当前为第7题"},
    {"Question {n}", "Question 7"},
    {"{n}", "7"},
    {"{n} of {most}: {n}", "7 of 90: 7"},
    {"{missing} {n}", "{missing} 7"},
    {"open { brace {n}", "open { brace 7"},
    {"unclosed {n", "unclosed {n"},
    {"", ""},
    {"no places", "no places"},
};

TEST(FilledText, FillsEachNamedPlace) {
    for (const FillCase& c : FillCases) {
        EXPECT_EQ(FilledText(c.pattern, {{"n", "7"}, {"most", "90"}}), c.filled) << c.pattern;
    }
}

}  // namespace

}  // namespace core
