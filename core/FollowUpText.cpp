#include "core/FollowUpText.h"

#include <cstdio>

#include "core/AssessmentWords.h"

namespace core {

namespace {

std::string SeverityWords(double severity) {
    if (severity < 0) return "";
    char words[64];
    std::snprintf(words, sizeof words, "（估计严重程度约 %.1f，1.0 为色盲）", severity);
    return words;
}

std::string FindingOf(const FollowUpFinding& finding) {
    if (finding.type == LikelyType::None) {
        return "本次辨色测量没有发现色觉异常：各个方向的辨色能力之间的比例与正常色觉相符。";
    }
    if (finding.type == LikelyType::Unreliable) {
        return "本次辨色测量中，有几道人人都能看清的题没有答对，作答与任何一种色觉都不相符，"
               "因此无法判断色觉的类型和程度。";
    }
    return "本次辨色测量可能的类型：" + TypeText(finding.type) + "；程度：" +
           ExtentText(finding.extent) + SeverityWords(finding.severity) + "。";
}

}  // namespace

FindingText FindingTextOf(const FollowUpFinding& finding) {
    // The plates' finding words the same cases alike: its caution for answers that fit no
    // colour vision and for a yellow-blue finding, and its notice, are reused as they are.
    Assessment alike;
    alike.type = finding.type;
    alike.extent = finding.extent;
    FindingText text = FindingTextOf(alike);
    text.finding = FindingOf(finding);
    return text;
}

}  // namespace core
