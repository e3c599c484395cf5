#include "core/ResultReport.h"

#include "core/TestWindow.h"

namespace core {

std::string SummaryText(int questionCount, int correctCount) {
    return "总共" + std::to_string(questionCount) + "个题" + "总共答对" +
           std::to_string(correctCount) + "个题";
}

std::string VerdictText(int questionCount, int correctCount) {
    // A perfect score is checked first, so a bank shorter than the threshold can still earn it.
    if (correctCount == questionCount) {
        return "您简直是孙悟空在世，火眼金睛呀.";
    }
    if (correctCount >= NormalVisionThreshold) {
        return "您视力变色能力属于正常.";
    }
    return "您是色盲或色弱患者.";
}

void ShowResult(int questionCount, int correctCount, TestWindow& window) {
    window.ShowMessage(SummaryText(questionCount, correctCount));
    window.ShowMessage(VerdictText(questionCount, correctCount));
}

}  // namespace core
