#include "core/ResultReport.h"

#include "core/FilledText.h"
#include "core/TestWindow.h"

namespace core {

std::string SummaryText(int questionCount, int correctCount, const TestTexts& texts) {
    return FilledText(texts.summary, {{"questions", std::to_string(questionCount)},
                                      {"correct", std::to_string(correctCount)}});
}

Verdict VerdictOf(int questionCount, int correctCount) {
    // A perfect score is checked first, so a bank shorter than the threshold can still earn it.
    if (correctCount == questionCount) return Verdict::Perfect;
    if (correctCount >= NormalVisionThreshold) return Verdict::Normal;
    return Verdict::ColourDeficient;
}

std::string VerdictText(Verdict verdict, const TestTexts& texts) {
    return texts.verdicts.at(static_cast<std::size_t>(verdict));
}

std::string VerdictText(int questionCount, int correctCount, const TestTexts& texts) {
    return VerdictText(VerdictOf(questionCount, correctCount), texts);
}

void ShowResult(int questionCount, int correctCount, TestWindow& window, const TestTexts& texts) {
    window.ShowMessage(SummaryText(questionCount, correctCount, texts));
    window.ShowMessage(VerdictText(questionCount, correctCount, texts));
}

}  // namespace core
