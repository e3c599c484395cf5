/*
 * Checks the wording of follow-up findings by running hand-made findings through FindingTextOf and
 * comparing heading, sentence, caution, retake offer and notice. The marked words carry different
 * prefixes for the plates' and the measurements' sentences, so an expected text starting
 * "measured:" also proves which set was used. For the cases that need a caution, an Assessment of
 * the same type and extent supplies the expected one.
 */
#include "core/FollowUpFindingText.h"

#include <gtest/gtest.h>

#include "core/FindingText.h"
#include "core/FindingWords.h"
#include "tests/core/AssessmentWords.h"
#include "tests/core/MarkedFindingWords.h"

namespace core {

namespace {

// The plates' and the measurements' sentences beside the shared words.
FindingWords MarkedWords() {
    FindingWords words = MarkedFindingWords();
    words.noneFound = "plates: none found";
    words.unreliable = "plates: fits no vision";
    words.typed = "plates: {type}, {extent}";
    words.measuredNoneFound = "measured: none found";
    words.measuredUnreliable = "measured: fits no vision";
    words.measuredTyped = "measured: {type}, {extent}{severity}";
    words.severity = " (about {severity})";
    return words;
}

// The default severity of -1 stands for none to show: the mild protan case below leaves it out and
// expects no "(about …)" part.
FollowUpFinding FindingOf(LikelyType type, LikelyExtent extent, double severity = -1) {
    FollowUpFinding finding;
    finding.type = type;
    finding.extent = extent;
    finding.severity = severity;
    return finding;
}

// The measurements' sentence with the severity to one decimal where one is shown, and the
// plates' heading, caution and notice for the same case.
TEST(FollowUpFindingText, WordsEachFindingAsThePlatesDo) {
    const FindingWords words = MarkedWords();
    FindingText text =
        FindingTextOf(FindingOf(LikelyType::Deutan, LikelyExtent::Moderate, 0.55), words);
    EXPECT_EQ(text.heading, "heading");
    // 0.55 shows as 0.6, and the severity template brings its own leading space and brackets, so
    // leaving it out leaves no stray space behind.
    EXPECT_EQ(text.finding, "measured: deutan, moderate (about 0.6)");
    EXPECT_EQ(text.caution, "");
    EXPECT_FALSE(text.offerRetake);
    EXPECT_EQ(text.notice, "no diagnosis");

    EXPECT_EQ(FindingTextOf(FindingOf(LikelyType::Protan, LikelyExtent::Mild), words).finding,
              "measured: protan, mild");
    EXPECT_EQ(FindingTextOf(FindingOf(LikelyType::None, LikelyExtent::NoneFound), words).finding,
              "measured: none found");

    for (const LikelyType type : {LikelyType::YellowBlue, LikelyType::Unreliable}) {
        // Unreliable is paired with NoneFound because no extent can be given for it; yellow-blue
        // needs a real extent.
        const LikelyExtent extent =
            type == LikelyType::YellowBlue ? LikelyExtent::Strong : LikelyExtent::NoneFound;
        Assessment plates;
        plates.type = type;
        plates.extent = extent;
        text = FindingTextOf(FindingOf(type, extent), words);
        EXPECT_EQ(text.caution, FindingTextOf(plates, words).caution) << TypeName(type);
        EXPECT_FALSE(text.caution.empty()) << TypeName(type);
        EXPECT_TRUE(text.offerRetake) << TypeName(type);
    }
    EXPECT_EQ(
        FindingTextOf(FindingOf(LikelyType::Unreliable, LikelyExtent::NoneFound), words).finding,
        "measured: fits no vision");
}

}  // namespace

}  // namespace core
