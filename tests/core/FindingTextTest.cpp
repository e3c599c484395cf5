#include "FindingText.h"

#include <gtest/gtest.h>

namespace {

struct FindingCase {
    LikelyType type;
    LikelyExtent extent;
    const char* finding;
};

const FindingCase FindingCases[] = {
    {LikelyType::None, LikelyExtent::NoneFound, "本次检测没有发现色觉异常。"},
    {LikelyType::Protan, LikelyExtent::Strong,
     "本次检测可能的类型：红色觉异常（红色弱或红色盲）；程度：重度。"},
    {LikelyType::Deutan, LikelyExtent::Mild,
     "本次检测可能的类型：绿色觉异常（绿色弱或绿色盲）；程度：轻度。"},
    {LikelyType::Unclear, LikelyExtent::Moderate,
     "本次检测可能的类型：红绿色觉异常，但分不清偏红还是偏绿；程度：中度。"},
    {LikelyType::YellowBlue, LikelyExtent::Strong,
     "本次检测可能的类型：蓝黄色觉异常；程度：重度。"},
};

TEST(FindingTextTest, NamesTheTypeAndExtentAndSaysItIsNoDiagnosis) {
    for (const FindingCase& c : FindingCases) {
        const FindingText text = FindingTextOf({0, "", c.type, c.extent});
        EXPECT_EQ(text.finding, c.finding);
        EXPECT_EQ(text.heading, "检测分析");
        EXPECT_NE(text.notice.find("不是诊断"), std::string::npos);
        EXPECT_NE(text.notice.find("眼科医生"), std::string::npos);
    }
}

}  // namespace
