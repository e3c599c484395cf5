#include "core/FindingText.h"

#include "core/AssessmentWords.h"

namespace core {

namespace {

std::string FindingOf(const Assessment& assessment) {
    if (assessment.type == LikelyType::None) return "本次检测没有发现色觉异常。";
    if (assessment.type == LikelyType::Unreliable) {
        return "本次的作答与本测试所知的任何一种色觉都不相符，因此无法判断色觉的类型和程度。";
    }
    return "本次检测可能的类型：" + TypeText(assessment.type) + "；程度：" +
           ExtentText(assessment.extent) + "。";
}

// A warm screen filter takes away the blue the yellow-blue plates need: a normal eye behind it
// answers as a yellow-blue deficiency would.
std::string CautionOf(LikelyType type) {
    switch (type) {
        case LikelyType::Unreliable:
            return "常见的原因：屏幕开启了夜间模式、护眼模式（防蓝光）、灰度或颜色滤镜，"
                   "光线太暗或带颜色，或者有些题是随意选的。请关闭这些设置，在明亮的光线下"
                   "认真看清每张图后作答，重新测试一次。";
        case LikelyType::YellowBlue:
            return "注意：屏幕开启夜间模式、护眼模式（防蓝光）等暖色滤镜时，色觉正常的人也会"
                   "得到同样的答案。请关闭这些设置后重新测试一次。";
        default:
            return "";
    }
}

bool FollowUpTellsApart(LikelyType type) {
    return type == LikelyType::Protan || type == LikelyType::Deutan || type == LikelyType::Unclear;
}

}  // namespace

FindingText FindingTextOf(const Assessment& assessment) {
    const std::string caution = CautionOf(assessment.type);
    return {"检测分析", FindingOf(assessment), caution,
            "这只是一次筛查，不是诊断；眼科医生可以为您确诊。", !caution.empty()};
}

FollowUpOfferText FollowUpOfferOf(const Assessment& assessment) {
    FollowUpOfferText offer;
    if (FollowUpTellsApart(assessment.type)) {
        offer.invitation =
            "想更清楚地知道是偏红还是偏绿、程度如何，可以接着做约两分钟的补充测试："
            "找出圆环的缺口，比较两块颜色的明暗。";
    }
    if (assessment.type != LikelyType::Unreliable) offer.caption = "补充测试（约两分钟）";
    return offer;
}

}  // namespace core
