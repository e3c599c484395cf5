#include "core/FindingText.h"

#include <gtest/gtest.h>

namespace core {

namespace {

struct FindingCase {
    LikelyType type;
    LikelyExtent extent;
    const char* finding;
    const char* cautionMentions = nullptr;  // no caution and no offer to retake without one
    // Whether the result page invites to the follow-up, and whether it offers it at all.
    bool invitesToFollowUp = false;
    bool offersFollowUp = true;
};

const FindingCase FindingCases[] = {
    {LikelyType::None, LikelyExtent::NoneFound, "本次检测没有发现色觉异常。"},
    {LikelyType::Protan, LikelyExtent::Strong,
     "本次检测可能的类型：红色觉异常（红色弱或红色盲）；程度：重度。", nullptr, true},
    {LikelyType::Deutan, LikelyExtent::Mild,
     "本次检测可能的类型：绿色觉异常（绿色弱或绿色盲）；程度：轻度。", nullptr, true},
    {LikelyType::Unclear, LikelyExtent::Moderate,
     "本次检测可能的类型：红绿色觉异常，但分不清偏红还是偏绿；程度：中度。", nullptr, true},
    // A warm screen filter gives the answers of a yellow-blue deficiency.
    {LikelyType::YellowBlue, LikelyExtent::Strong, "本次检测可能的类型：蓝黄色觉异常；程度：重度。",
     "夜间模式"},
    {LikelyType::Unreliable, LikelyExtent::NoneFound,
     "本次的作答与本测试所知的任何一种色觉都不相符，因此无法判断色觉的类型和程度。", "随意选",
     false, false},
};

TEST(FindingTextTest, NamesTheTypeAndExtentAndSaysItIsNoDiagnosis) {
    for (const FindingCase& c : FindingCases) {
        const FindingText text = FindingTextOf({0, Verdict::ColourDeficient, c.type, c.extent});
        EXPECT_EQ(text.finding, c.finding);
        if (c.cautionMentions) {
            EXPECT_NE(text.caution.find(c.cautionMentions), std::string::npos) << c.finding;
            EXPECT_NE(text.caution.find("重新测试"), std::string::npos) << c.finding;
        } else {
            EXPECT_EQ(text.caution, "") << c.finding;
        }
        EXPECT_EQ(text.offerRetake, c.cautionMentions != nullptr) << c.finding;
        EXPECT_EQ(text.heading, "检测分析");
        EXPECT_NE(text.notice.find("不是诊断"), std::string::npos);
        EXPECT_NE(text.notice.find("眼科医生"), std::string::npos);
    }
}

// Another language's words make the same finding: its sentence with the type and extent in
// their places, its caution, its notice and its offer.
TEST(FindingTextTest, SaysTheFindingInTheWordsItIsGiven) {
    FindingWords words = ProgramFindingWords();
    words.heading = "Finding";
    words.typed = "Likely {type}, {extent}.";
    words.yellowBlueCaution = "Turn off warm filters.";
    words.notice = "No diagnosis.";
    words.followUpInvitation = "Take the follow-up.";
    words.followUpCaption = "Follow-up";
    words.types[static_cast<std::size_t>(LikelyType::Protan)] = "protan";
    words.types[static_cast<std::size_t>(LikelyType::YellowBlue)] = "yellow-blue";
    words.extents[static_cast<std::size_t>(LikelyExtent::Mild)] = "mild";
    words.extents[static_cast<std::size_t>(LikelyExtent::Strong)] = "strong";

    const Assessment protan{30, Verdict::ColourDeficient, LikelyType::Protan, LikelyExtent::Mild};
    const FindingText text = FindingTextOf(protan, words);
    EXPECT_EQ(text.heading, "Finding");
    EXPECT_EQ(text.finding, "Likely protan, mild.");
    EXPECT_EQ(text.caution, "");
    EXPECT_EQ(text.notice, "No diagnosis.");
    EXPECT_EQ(FollowUpOfferOf(protan, words).invitation, "Take the follow-up.");
    EXPECT_EQ(FollowUpOfferOf(protan, words).caption, "Follow-up");

    const Assessment yellowBlue{30, Verdict::ColourDeficient, LikelyType::YellowBlue,
                                LikelyExtent::Strong};
    EXPECT_EQ(FindingTextOf(yellowBlue, words).finding, "Likely yellow-blue, strong.");
    EXPECT_EQ(FindingTextOf(yellowBlue, words).caution, "Turn off warm filters.");
    EXPECT_TRUE(FindingTextOf(yellowBlue, words).offerRetake);
}

// The follow-up tells red-green types apart: it is urged where the plates found one or could
// not tell which, offered to anyone who asks, and held back where the answers fit no colour
// vision, since a retake of the plates comes first.
TEST(FindingTextTest, OffersTheFollowUpWhereItCanTellMore) {
    for (const FindingCase& c : FindingCases) {
        const FollowUpOfferText offer =
            FollowUpOfferOf({0, Verdict::ColourDeficient, c.type, c.extent});
        EXPECT_EQ(!offer.invitation.empty(), c.invitesToFollowUp) << c.finding;
        EXPECT_EQ(!offer.caption.empty(), c.offersFollowUp) << c.finding;
        if (c.invitesToFollowUp) {
            EXPECT_NE(offer.invitation.find("两分钟"), std::string::npos) << c.finding;
        }
        if (c.offersFollowUp) {
            EXPECT_NE(offer.caption.find("补充测试"), std::string::npos) << c.finding;
        }
    }
}

}  // namespace

}  // namespace core
