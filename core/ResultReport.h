#pragma once

#include <string>

#include "core/TestTexts.h"

namespace core {

class TestWindow;

// Right answers needed for the "normal" verdict. An absolute count, not a share of the bank.
inline constexpr int NormalVisionThreshold = 34;

// What the score says: every answer right, enough right for normal colour vision, or fewer.
enum class Verdict { ColourDeficient, Normal, Perfect };

Verdict VerdictOf(int questionCount, int correctCount);

std::string SummaryText(int questionCount, int correctCount,
                        const TestTexts& texts = ProgramTestTexts());
std::string VerdictText(Verdict verdict, const TestTexts& texts = ProgramTestTexts());
std::string VerdictText(int questionCount, int correctCount,
                        const TestTexts& texts = ProgramTestTexts());

// Shows the summary and then the verdict, each as a modal message in `texts`' words. Changes
// no state.
void ShowResult(int questionCount, int correctCount, TestWindow& window,
                const TestTexts& texts = ProgramTestTexts());

}  // namespace core
