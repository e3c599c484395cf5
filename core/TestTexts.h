#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/QuestionBank.h"

namespace core {

// The words of the running test and of its result report. The program shows its own
// (ProgramTestTexts); the online test hands in those of the user's language.
struct TestTexts {
    std::string progress;  // the status bar's first panel; "{n}": the question's number
    std::string count;     // its second panel; "{n}": the number of questions
    std::string finished;  // the message after the last answer
    // "{questions}": the number of questions, "{correct}": how many were answered right
    std::string summary;
    std::array<std::string, 3> verdicts;  // by Verdict (ResultReport.h)
    // What each option of each question is called, question 1 first: empty where the bank's
    // caption is shown as it is, as for digits and Latin letters; no rows at all for the
    // program, which shows every caption as the bank has it.
    std::vector<Options> optionLabels;
};

// The program's own words, in Simplified Chinese: what the desktop windows show.
const TestTexts& ProgramTestTexts();

// The options of question `index` as `texts` name them: the bank's `captions` where it gives
// no label.
Options OptionLabelsOf(const TestTexts& texts, int index, Options captions);

}  // namespace core
