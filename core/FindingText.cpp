#include "FindingText.h"

namespace {

std::string TypeText(LikelyType type) {
    switch (type) {
        case LikelyType::Protan:
            return "红色觉异常（红色弱或红色盲）";
        case LikelyType::Deutan:
            return "绿色觉异常（绿色弱或绿色盲）";
        case LikelyType::YellowBlue:
            return "蓝黄色觉异常";
        case LikelyType::Unclear:
            return "红绿色觉异常，但分不清偏红还是偏绿";
        case LikelyType::None:
            break;
    }
    return "";
}

std::string ExtentText(LikelyExtent extent) {
    switch (extent) {
        case LikelyExtent::Mild:
            return "轻度";
        case LikelyExtent::Moderate:
            return "中度";
        case LikelyExtent::Strong:
            return "重度";
        case LikelyExtent::NoneFound:
            break;
    }
    return "";
}

std::string FindingOf(const Assessment& assessment) {
    if (assessment.type == LikelyType::None) return "本次检测没有发现色觉异常。";
    return "本次检测可能的类型：" + TypeText(assessment.type) + "；程度：" +
           ExtentText(assessment.extent) + "。";
}

}  // namespace

FindingText FindingTextOf(const Assessment& assessment) {
    return {"检测分析", FindingOf(assessment), "这只是一次筛查，不是诊断；眼科医生可以为您确诊。"};
}
