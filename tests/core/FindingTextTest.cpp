#include "core/FindingText.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "core/FindingWords.h"
#include "tests/core/MarkedFindingWords.h"

namespace core {

namespace {

// The plates' sentences beside the shared words.
FindingWords MarkedWords() {
    FindingWords words = MarkedFindingWords();
    words.noneFound = "none found";
    words.unreliable = "fits no vision";
    words.typed = "likely {type}, {extent}";
    words.followUpInvitation = "invitation";
    words.followUpCaption = "follow-up";
    return words;
}

struct FindingCase {
    LikelyType type;
    LikelyExtent extent;
    const char* finding;
    const char* caution = "";  // no offer to retake without one
    // What the result page says of the follow-up beside the finding.
    const char* invitation = "";
    const char* followUpCaption = "follow-up";
};

// The follow-up tells red-green types apart: it is urged where the plates found one or could
// not tell which, offered to anyone who asks, and held back where the answers fit no colour
// vision, since a retake of the plates comes first. A warm screen filter gives the answers of a
// yellow-blue deficiency, so that finding asks to turn such filters off and retake.
const FindingCase FindingCases[] = {
    {LikelyType::None, LikelyExtent::NoneFound, "none found"},
    {LikelyType::Protan, LikelyExtent::Strong, "likely protan, strong", "", "invitation"},
    {LikelyType::Deutan, LikelyExtent::Mild, "likely deutan, mild", "", "invitation"},
    {LikelyType::Unclear, LikelyExtent::Moderate, "likely unclear, moderate", "", "invitation"},
    {LikelyType::YellowBlue, LikelyExtent::Strong, "likely yellow-blue, strong",
     "warm filter caution"},
    {LikelyType::Unreliable, LikelyExtent::NoneFound, "fits no vision", "unreliable caution", "",
     ""},
};

TEST(FindingTextTest, SaysEachFindingInTheWordsThatFitIt) {
    const FindingWords words = MarkedWords();
    for (const FindingCase& c : FindingCases) {
        Assessment assessment;
        assessment.type = c.type;
        assessment.extent = c.extent;
        const FindingText text = FindingTextOf(assessment, words);
        EXPECT_EQ(text.heading, "heading");
        EXPECT_EQ(text.finding, c.finding);
        EXPECT_EQ(text.caution, c.caution) << c.finding;
        EXPECT_EQ(text.offerRetake, *c.caution != '\0') << c.finding;
        EXPECT_EQ(text.notice, "no diagnosis");
        const FollowUpOfferText offer = FollowUpOfferOf(assessment, words);
        EXPECT_EQ(offer.invitation, c.invitation) << c.finding;
        EXPECT_EQ(offer.caption, c.followUpCaption) << c.finding;
    }
}

// A value outside the enums, which only a cast can make, has no words rather than another's.
TEST(FindingTextTest, NamesNoTypeOrExtentOutsideTheEnums) {
    const FindingWords words = MarkedWords();
    EXPECT_EQ(TypeText(LikelyType::Deutan, words), "deutan");
    EXPECT_EQ(ExtentText(LikelyExtent::Moderate, words), "moderate");
    EXPECT_EQ(TypeText(static_cast<LikelyType>(words.types.size()), words), "");
    EXPECT_EQ(ExtentText(static_cast<LikelyExtent>(words.extents.size()), words), "");
}

}  // namespace

}  // namespace core
