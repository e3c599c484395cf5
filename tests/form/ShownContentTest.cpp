/*
 * Checks what ContentShown returns for the kinds of content listed here: a text, a list of lines,
 * or neither. A table drives one parameterised test for most of them, while the explanation is
 * checked apart, by its opening and one paragraph break.
 */
#include "form/ShownContent.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ExpectedTexts.h"

namespace form {

namespace {

struct ContentCase {
    Content shows;
    const char* name;
    std::string text;  // what an edit or a label shows
    std::size_t lineCount;
    const char* firstLine;  // what a list box holds first; empty for no lines
    const char* lastLine;
};

// The configured site's host as the About page shows it, e.g. "quenvoria.example".
std::string ConfiguredHost() {
    std::string host = QUENVORIA_CONFIGURED_SITE_BASE_ADDRESS;
    // Removes the scheme with its two slashes first; otherwise the search below would stop at the
    // colon of "http:".
    host.erase(0, host.find("//") + 2);
    // With neither a port nor a path left, the search gives npos and substr keeps the whole rest.
    return host.substr(0, host.find_first_of(":/"));
}

const ContentCase ContentCases[] = {
    {Content::VersionText, "VersionText", expected::Version, 0, "", ""},
    {Content::SiteHostName, "SiteHostName", ConfiguredHost(), 0, "", ""},
    {Content::QuestionLines, "QuestionLines", "", 36, "1 22 27 17", "36 8 9 6"},
    {Content::AnswerLines, "AnswerLines", "", 36, "1 17", "36 6"},
    {Content::None, "None", "", 0, "", ""},
    {Content::BannerPicture, "BannerPicture", "", 0, "", ""},
    {Content::QrCodePicture, "QrCodePicture", "", 0, "", ""},
};

class ShownContentTest : public testing::TestWithParam<ContentCase> {};

TEST_P(ShownContentTest, GivesTheTextOrTheLinesOfItsContent) {
    const ShownContent shown = ContentShown(GetParam().shows);
    EXPECT_EQ(shown.Text, GetParam().text);
    // Stops the test on a wrong count, since front() and back() are undefined on an empty vector.
    ASSERT_EQ(shown.Lines.size(), GetParam().lineCount);
    if (GetParam().lineCount == 0) return;
    EXPECT_EQ(shown.Lines.front(), GetParam().firstLine);
    EXPECT_EQ(shown.Lines.back(), GetParam().lastLine);
}

INSTANTIATE_TEST_SUITE_P(Contents, ShownContentTest, testing::ValuesIn(ContentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShownContentTest, TheExplanationKeepsItsCarriageReturns) {
    const std::string text = ContentShown(Content::Explanation).Text;
    EXPECT_TRUE(text.starts_with("    如果检测结果表明您是色盲或色弱患者")) << text;
    // The two returns must stand side by side, so a text converted to line feeds would fail here.
    EXPECT_NE(text.find("。\r\r    色盲是一种先天性的色觉障碍疾病"), std::string::npos);
    EXPECT_TRUE(ContentShown(Content::Explanation).Lines.empty());
}

}  // namespace

}  // namespace form
