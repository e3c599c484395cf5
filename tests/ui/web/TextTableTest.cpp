/*
 * Checks the reading and writing of text tables, and then how a table becomes the words the core
 * works with. The first tests parse literal JSON and look entries up by key. The later ones start
 * from the program's own table, convert it and compare the result with the core's words, or edit
 * entries first to see which keys take effect.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/BuiltInBank.h"
#include "core/FindingWords.h"
#include "core/TestTexts.h"
#include "core/ViewingGuidance.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"

namespace web {

namespace {

// One JSON document, a key in it and the text expected there. Raw literals leave the escapes for
// the parser to resolve: the surrogate pair d83d, de00 is U+1F600, four bytes in UTF-8.
struct ParseCase {
    const char* json;
    const char* key;
    const char* text;
};

// JSON's escapes, a character beyond the first plane and the whitespace JSON allows.
const ParseCase ParseCases[] = {
    {R"({"a": "检测"})", "a", "检测"},
    {R"({"a":"x\"y\\z\/"})", "a", "x\"y\\z/"},
    {R"({"a": "\r\r\n\t"})", "a", "\r\r\n\t"},
    {R"({"a": "\u4e2d\u00e9"})", "a", "中é"},
    {R"({"a": "\ud83d\ude00"})", "a", "\xF0\x9F\x98\x80"},
    {" {\n \"b\" : \"1\" ,\r\n \"a\" : \"\" } \n", "a", ""},
};

TEST(TextTable, ReadsAJsonObjectOfStrings) {
    for (const ParseCase& c : ParseCases) {
        EXPECT_EQ(TextOf(ParseTextTable(c.json), c.key), c.text) << c.json;
    }
    EXPECT_TRUE(ParseTextTable("{}").empty());
}

// Anything but an object of strings, read to its end, is refused rather than half read.
TEST(TextTable, RefusesWhatIsNoObjectOfStrings) {
    // In turn: no input, an array, a number as value, a trailing comma, text after the end, a
    // missing brace, an unknown escape, half a surrogate pair, a bare line break inside a string
    // and a repeated key.
    for (const char* json : {"", "[]", R"({"a": 1})", R"({"a": "b",})", R"({"a": "b"} x)",
                             R"({"a": "b")", R"({"a": "\x"})", R"({"a": "\ud83d"})",
                             "{\"a\": \"line\nbreak\"}", R"({"a": "b", "a": "c"})"}) {
        EXPECT_THROW(ParseTextTable(json), std::invalid_argument) << json;
    }
    // A missing key throws too, rather than reading as an empty text, and with a different
    // exception from malformed JSON.
    EXPECT_THROW(TextOf(ParseTextTable("{}"), "missing"), std::out_of_range);
}

TEST(TextTable, WritesWhatItReadsBack) {
    // The quotes, backslashes and line breaks need escaping on the way out: the parser refuses a
    // bare line break, so an unescaped one would throw here.
    const TextTable table{{"a", "检测 \"quoted\" \\ back"}, {"b", "\r\rtwo\n\tparagraphs"}};
    EXPECT_EQ(ParseTextTable(TextTableJson(table)), table);
}

// The program's own table gives back exactly the program's words, so the default language's
// page shows what the desktop windows show.
TEST(TextKeys, TheProgramsTableGivesBackTheProgramsWords) {
    const TextTable table = ProgramTextTable();
    const core::TestTexts& program = core::ProgramTestTexts();
    const core::TestTexts test = TestTextsOf(table);
    EXPECT_EQ(test.progress, program.progress);
    EXPECT_EQ(test.count, program.count);
    EXPECT_EQ(test.finished, program.finished);
    EXPECT_EQ(test.summary, program.summary);
    EXPECT_EQ(test.verdicts, program.verdicts);
    const std::vector<core::Options>& bank = core::BuiltInPlateOptions();
    for (std::size_t i = 0; i < bank.size(); ++i) {
        // Plates whose options have no key in the table must come through as well, with the bank's
        // own text.
        EXPECT_EQ(core::OptionLabelsOf(test, static_cast<int>(i), bank[i]), bank[i]) << i;
    }
    const core::FindingWords& words = core::ProgramFindingWords();
    const core::FindingWords taken = FindingWordsOf(table);
    EXPECT_EQ(taken.typed, words.typed);
    EXPECT_EQ(taken.measuredTyped, words.measuredTyped);
    EXPECT_EQ(taken.types, words.types);
    EXPECT_EQ(taken.extents, words.extents);
    EXPECT_EQ(ViewingGuidanceOf(table).details, core::ViewingGuidanceText().details);
    EXPECT_EQ(TextOf(table, "plate7.option2"), "燕子");
    EXPECT_EQ(table.count("plate1.option1"), 0u) << "digits have no key";
}

// Another language's labels reach the options they name; keys that only look like an option's
// are none.
TEST(TextKeys, OptionLabelsReachTheOptionsTheyName) {
    TextTable table = ProgramTextTable();
    table["plate7.option2"] = "swallow";
    table["plate36.option3"] = "last";
    // Each stray is off in one way: option or plate number out of range, a trailing letter, no
    // dot, no plate number. They must be ignored without an exception.
    for (const char* stray : {"plate7.option4", "plate37.option1", "plate0.option1",
                              "plate7.option2x", "plate7option1", "plate.option1"}) {
        table[stray] = "stray";
    }
    const core::TestTexts test = TestTextsOf(table);
    const std::vector<core::Options>& bank = core::BuiltInPlateOptions();
    // Keys count from 1 and indexes from 0, so plate7.option2 is element 1 of index 6; its
    // neighbour without a new label keeps the bank's text.
    const core::Options plate7 = core::OptionLabelsOf(test, 6, bank[6]);
    EXPECT_EQ(plate7[1], "swallow");
    EXPECT_EQ(plate7[0], bank[6][0]);
    EXPECT_EQ(core::OptionLabelsOf(test, 35, bank[35])[2], "last");
    // Goes over the whole bank, since a misread number could put a stray label on some other
    // plate.
    for (std::size_t i = 0; i < bank.size(); ++i) {
        for (const std::string& label : core::OptionLabelsOf(test, static_cast<int>(i), bank[i])) {
            EXPECT_NE(label, "stray") << i;
        }
    }
}

}  // namespace

}  // namespace web
