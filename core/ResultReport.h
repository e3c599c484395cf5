#pragma once

#include <string>

namespace core {

class TestWindow;

// Right answers needed for the "normal" verdict. An absolute count, not a share of the bank.
inline constexpr int NormalVisionThreshold = 34;

std::string SummaryText(int questionCount, int correctCount);
std::string VerdictText(int questionCount, int correctCount);

// Shows the summary and then the verdict, each as a modal message. Changes no state.
void ShowResult(int questionCount, int correctCount, TestWindow& window);

}  // namespace core
