#include "core/FindingWords.h"

namespace core {

const FindingWords& ProgramFindingWords() {
    static const FindingWords words{
        "检测分析",
        "本次检测没有发现色觉异常。",
        "本次的作答与本测试所知的任何一种色觉都不相符，因此无法判断色觉的类型和程度。",
        "本次检测可能的类型：{type}；程度：{extent}。",
        // A warm screen filter takes away the blue the yellow-blue plates need: a normal eye
        // behind it answers as a yellow-blue deficiency would.
        "常见的原因：屏幕开启了夜间模式、护眼模式（防蓝光）、灰度或颜色滤镜，光线太暗或带颜色，"
        "或者有些题是随意选的。请关闭这些设置，在明亮的光线下认真看清每张图后作答，重新测试一次。",
        "注意：屏幕开启夜间模式、护眼模式（防蓝光）等暖色滤镜时，色觉正常的人也会得到同样的答案。"
        "请关闭这些设置后重新测试一次。",
        "这只是一次筛查，不是诊断；眼科医生可以为您确诊。",
        "想更清楚地知道是偏红还是偏绿、程度如何，可以接着做约两分钟的补充测试："
        "找出圆环的缺口，比较两块颜色的明暗。",
        "补充测试（约两分钟）",
        "本次辨色测量没有发现色觉异常：各个方向的辨色能力之间的比例与正常色觉相符。",
        "本次辨色测量中，有几道人人都能看清的题没有答对，作答与任何一种色觉都不相符，"
        "因此无法判断色觉的类型和程度。",
        "本次辨色测量可能的类型：{type}；程度：{extent}{severity}。",
        "（估计严重程度约 {severity}，1.0 为色盲）",
        {"", "红色觉异常（红色弱或红色盲）", "绿色觉异常（绿色弱或绿色盲）", "蓝黄色觉异常",
         "红绿色觉异常，但分不清偏红还是偏绿", ""},
        {"", "轻度", "中度", "重度"}};
    return words;
}

}  // namespace core
