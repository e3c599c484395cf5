#pragma once

#include <string>
#include <vector>

#include "core/BankLines.h"
#include "core/Reading.h"
#include "core/TestTexts.h"
#include "core/TestWindow.h"

namespace core {

// The running test: one plate at a time, judging each choice when the user moves on and handing
// over to the result report after the last plate. Errors from the bank or the window pass
// through unchanged; whatever was done before them stays done.
class TestFlow {
  public:
    // Shows the test in the words of `texts`, which must outlive the flow.
    TestFlow(const BankLines& bank, TestWindow& window,
             const TestTexts& texts = ProgramTestTexts());

    void StartTest();
    void ChooseOption(int k);
    void AdvanceQuestion();
    void RestartTest();
    void ShowResult() const;

    // Whether `readings` (the reading judged on each question so far, question 1 first) could
    // have been given in this bank: no more readings than questions, each the place of one of
    // its question's options.
    bool FitsBank(const Readings& readings) const;
    // Puts a test back where it stood after `readings`, judging them afresh for the count, as
    // it was shown then but with no option selected; a finished test shows its last question
    // with Result and Restart enabled. No message is shown again. Throws std::invalid_argument
    // for readings that do not fit the bank.
    void ResumeTest(const Readings& readings);

    int QuestionIndex() const { return questionIndex_; }
    int CorrectCount() const { return correctCount_; }
    // The reading judged on each question so far, question 1 first.
    const Readings& ChosenReadings() const { return chosenReadings_; }

  private:
    void FinishTest();
    void ShowCurrentQuestion();

    void ShowOptionsOf(int index);

    const BankLines& bank_;
    TestWindow& window_;
    const TestTexts& texts_;
    int questionIndex_ = 0;
    int correctCount_ = 0;
    // The option most recently chosen, which the next advance judges. Neither an advance nor a
    // restart clears it: the next advance needs a new choice first.
    Reading chosenOption_ = 0;
    Readings chosenReadings_;
};

std::string ProgressText(int questionIndex, const TestTexts& texts = ProgramTestTexts());
std::string CountText(int questionCount, const TestTexts& texts = ProgramTestTexts());

}  // namespace core
