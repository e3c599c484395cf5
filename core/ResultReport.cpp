#include "core/ResultReport.h"

#include "core/TestWindow.h"

namespace core {

std::string SummaryText(int questionCount, int correctCount) {
    return "总共" + std::to_string(questionCount) + "个题" + "总共答对" +
           std::to_string(correctCount) + "个题";
}

Verdict VerdictOf(int questionCount, int correctCount) {
    // A perfect score is checked first, so a bank shorter than the threshold can still earn it.
    if (correctCount == questionCount) return Verdict::Perfect;
    if (correctCount >= NormalVisionThreshold) return Verdict::Normal;
    return Verdict::ColourDeficient;
}

std::string VerdictText(Verdict verdict) {
    switch (verdict) {
        case Verdict::Perfect:
            return "您简直是孙悟空在世，火眼金睛呀.";
        case Verdict::Normal:
            return "您视力变色能力属于正常.";
        case Verdict::ColourDeficient:
            break;
    }
    return "您是色盲或色弱患者.";
}

std::string VerdictText(int questionCount, int correctCount) {
    return VerdictText(VerdictOf(questionCount, correctCount));
}

void ShowResult(int questionCount, int correctCount, TestWindow& window) {
    window.ShowMessage(SummaryText(questionCount, correctCount));
    window.ShowMessage(VerdictText(questionCount, correctCount));
}

}  // namespace core
