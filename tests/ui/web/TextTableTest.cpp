#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/Assessment.h"
#include "core/BuiltInBank.h"
#include "core/ConfusionLine.h"
#include "core/FindingText.h"
#include "core/FindingWords.h"
#include "core/FollowUpFinding.h"
#include "core/FollowUpTrial.h"
#include "core/TestTexts.h"
#include "ui/web/FollowUpScreenTexts.h"
#include "ui/web/TextKeys.h"
#include "ui/web/TextTable.h"
#include "ui/web/TextTableWords.h"
#include "ui/web/ViewingGuidance.h"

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
TEST(TextTableWords, TheProgramsTableGivesBackTheProgramsWords) {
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
        EXPECT_EQ(core::OptionLabelsOf(test, static_cast<int>(i), bank[i]), bank[i]) << i;
    }
    EXPECT_EQ(TextOf(table, "plate7.option2"), "燕子");
    EXPECT_EQ(table.count("plate1.option1"), 0u) << "digits have no key";
}

// Another language's labels reach the options they name; keys that only look like an option's
// are none.
TEST(TextTableWords, OptionLabelsReachTheOptionsTheyName) {
    TextTable table = ProgramTextTable();
    table["plate7.option2"] = "swallow";
    table["plate36.option3"] = "last";
    for (const char* stray : {"plate7.option4", "plate37.option1", "plate0.option1",
                              "plate7.option2x", "plate7option1", "plate.option1"}) {
        table[stray] = "stray";
    }
    const core::TestTexts test = TestTextsOf(table);
    const std::vector<core::Options>& bank = core::BuiltInPlateOptions();
    const core::Options plate7 = core::OptionLabelsOf(test, 6, bank[6]);
    EXPECT_EQ(plate7[1], "swallow");
    EXPECT_EQ(plate7[0], bank[6][0]);
    EXPECT_EQ(core::OptionLabelsOf(test, 35, bank[35])[2], "last");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        for (const std::string& label : core::OptionLabelsOf(test, static_cast<int>(i), bank[i])) {
            EXPECT_NE(label, "stray") << i;
        }
    }
}

// A table of exactly the keys the build counts as read (TextKeyList.cpp), each text its key.
TextTable TableOfReadKeys() {
    TextTable table = ProgramTextTable();
    for (const std::string& key : DeclaredTextKeys()) table[key] = key;
    return table;
}

core::FollowUpTrial BrightnessTrial(int width, int height) {
    core::FollowUpTrial trial;
    trial.kind = core::TrialKind::Brightness;
    trial.width = width;
    trial.height = height;
    trial.parts = {static_cast<std::uint8_t>(core::PixelPart::RedPatch),
                   static_cast<std::uint8_t>(core::PixelPart::GreenPatch)};
    return trial;
}

// Every reader of the words finds its keys among those the build counts as read, so none reads
// a key the table builder would let a table leave out; and no two of its words share a key.
TEST(TextKeys, TheReadersTakeOnlyKeysTheBuildCountsAsRead) {
    const TextTable table = TableOfReadKeys();
    EXPECT_NO_THROW(TestTextsOf(table));

    const core::FindingWords words = FindingWordsOf(table);
    std::vector<std::string> findingWords = {words.heading,
                                             words.noneFound,
                                             words.unreliable,
                                             words.typed,
                                             words.unreliableCaution,
                                             words.yellowBlueCaution,
                                             words.notice,
                                             words.followUpInvitation,
                                             words.followUpCaption,
                                             words.measuredNoneFound,
                                             words.measuredUnreliable,
                                             words.measuredTyped,
                                             words.severity};
    findingWords.insert(findingWords.end(), words.types.begin(), words.types.end());
    findingWords.insert(findingWords.end(), words.extents.begin(), words.extents.end());
    std::erase(findingWords, std::string());
    EXPECT_EQ(findingWords.size(), 13u + 4u + 3u);
    EXPECT_EQ(std::set<std::string>(findingWords.begin(), findingWords.end()).size(),
              findingWords.size());

    const ViewingGuidance guidance = ViewingGuidanceOf(table);
    EXPECT_EQ(guidance.request, GuidanceRequestKey);
    EXPECT_EQ(guidance.details.size(), std::size(GuidanceDetailKeys));

    std::set<std::string> screen;
    for (const GapSide& side : GapSides) {
        screen.insert(GapSideCaption(side, table));
        screen.insert(GapSideName(side, table));
    }
    for (const auto& trial : {BrightnessTrial(2, 1), BrightnessTrial(1, 2)}) {
        for (const PatchText& patch : PatchesOf(trial, table)) screen.insert(patch.caption);
    }
    for (const MeasureRow row : MeasureRows) {
        screen.insert(MeasureName(row, table));
        // Every way a row is said: banded or not, at the gamut's limit or not, pinned down or
        // not.
        for (const bool flag : {false, true}) {
            core::FollowUpMeasures measures;
            measures.protan.banded = measures.deutan.banded = measures.brightness.banded = flag;
            measures.protan.atGamutLimit = measures.deutan.atGamutLimit = flag;
            measures.brightnessPinnedDown = measures.tritanAtGamutLimit = flag;
            EXPECT_NO_THROW(MeasureText(row, measures, table));
        }
    }
    EXPECT_EQ(screen.size(), 4u * 2u + 4u + 4u) << "each side, patch and measure its own key";
    EXPECT_NO_THROW(FollowUpProgressText(7, table));
}

// What each language's table says, as a reader of it expects: a finding's sentence with the
// type and extent in their places, and the guidance asking, in its request and again with the
// reasons in its details, for every setting that changes what the plates show.
struct LanguageCase {
    const char* tag;
    const char* protanStrong;
    std::vector<const char*> asked;  // in the request and the details
    const char* alsoDetailed;        // in the details only
};

const LanguageCase LanguageCases[] = {
    {"zh-Hans",
     "本次检测可能的类型：红色觉异常（红色弱或红色盲）；程度：重度。",
     {"夜间模式", "护眼模式", "灰度", "颜色滤镜", "亮度", "明亮", "一臂"},
     "深色模式"},
    {"zh-Hant",
     "本次檢測可能的類型：紅色覺異常（紅色弱或紅色盲）；程度：重度。",
     {"夜間模式", "護眼模式", "灰階", "顏色濾鏡", "亮度", "明亮", "一臂"},
     "深色模式"},
    {"en",
     "Likely type: red deficiency (protanomaly or protanopia); extent: strong.",
     {"night mode", "eye-comfort mode", "greyscale", "colour filter", "brightness", "bright",
      "arm's length"},
     "dark mode"},
};

TEST(TextTableWords, EachLanguageSaysTheFindingsAndTheGuidanceInFull) {
    for (const LanguageCase& c : LanguageCases) {
        const TextTable table =
            ReadTextTable(std::string(QUENVORIA_TEXT_TABLES_DIR) + "/" + c.tag + ".json");
        core::Assessment protan;
        protan.type = core::LikelyType::Protan;
        protan.extent = core::LikelyExtent::Strong;
        EXPECT_EQ(core::FindingTextOf(protan, FindingWordsOf(table)).finding, c.protanStrong)
            << c.tag;

        const ViewingGuidance guidance = ViewingGuidanceOf(table);
        std::string details;
        for (const std::string& paragraph : guidance.details) details += paragraph;
        for (const char* asked : c.asked) {
            EXPECT_NE(guidance.request.find(asked), std::string::npos) << c.tag << ": " << asked;
            EXPECT_NE(details.find(asked), std::string::npos) << c.tag << ": " << asked;
        }
        EXPECT_NE(details.find(c.alsoDetailed), std::string::npos) << c.tag;
        EXPECT_FALSE(guidance.detailsLabel.empty()) << c.tag;
    }
}

}  // namespace

}  // namespace web
