/*
 * Runs a test over the question bank, keeping the place, score and readings and telling the window
 * what to show. Choosing an option only records it; advancing scores it, stores it and shows the
 * next question or finishes. The place counts from 0, plates and progress text from 1. Place and
 * number of readings move together, so ResumeTest can rebuild a test from its readings alone.
 */
#include "core/TestFlow.h"

#include <algorithm>

#include <stdexcept>

#include "core/FilledText.h"
#include "core/QuestionBank.h"
#include "core/ResultReport.h"

namespace core {

std::string ProgressText(int questionIndex, const TestTexts& texts) {
    return FilledText(texts.progress, {{"n", std::to_string(questionIndex + 1)}});
}

std::string CountText(int questionCount, const TestTexts& texts) {
    return FilledText(texts.count, {{"n", std::to_string(questionCount)}});
}

TestFlow::TestFlow(const BankLines& bank, TestWindow& window, const TestTexts& texts)
    : bank_(bank), window_(window), texts_(texts) {}

void TestFlow::StartTest() {
    questionIndex_ = 0;
    correctCount_ = 0;
    chosenReadings_.clear();
    window_.ShowPlate(1);
    ShowOptionsOf(0);
    window_.SetCountText(CountText(QuestionCount(bank_), texts_));
    window_.SetProgressText(ProgressText(0, texts_));
}

// Nothing is scored here, so the user may change his mind: the last choice before AdvanceQuestion
// counts.
void TestFlow::ChooseOption(int k) {
    window_.EnableNext(true);
    chosenOption_ = k;
}

void TestFlow::AdvanceQuestion() {
    window_.EnableNext(false);
    window_.UnselectOptions();
    // Scored before the index moves on, as the answer is looked up by the current question.
    if (IsRightReading(bank_, questionIndex_, chosenOption_)) {
        ++correctCount_;
    }
    chosenReadings_.push_back(chosenOption_);
    ++questionIndex_;
    if (questionIndex_ > QuestionCount(bank_) - 1) {
        FinishTest();
    } else {
        ShowCurrentQuestion();
    }
}

// Beyond resetting as StartTest does, this undoes the buttons FinishTest switched.
void TestFlow::RestartTest() {
    window_.EnableResultAndRestart(false);
    questionIndex_ = 0;
    correctCount_ = 0;
    chosenReadings_.clear();
    ShowOptionsOf(0);
    window_.ShowPlate(1);
    window_.SetCountText(CountText(QuestionCount(bank_), texts_));
    window_.SetProgressText(ProgressText(0, texts_));
    window_.EnableOptions(true);
}

void TestFlow::ShowResult() const {
    // Qualified because the method's own name hides the free function.
    core::ShowResult(QuestionCount(bank_), correctCount_, window_, texts_);
}

bool TestFlow::FitsBank(const Readings& readings) const {
    // As many readings as questions still fit: that is a finished test.
    return static_cast<long long>(readings.size()) <= QuestionCount(bank_) &&
           std::all_of(readings.begin(), readings.end(), IsReading);
}

void TestFlow::ResumeTest(const Readings& readings) {
    if (!FitsBank(readings)) {
        throw std::invalid_argument("No such test to resume");
    }
    const int questionIndex = static_cast<int>(readings.size());
    // Counted in a local, so an exception from the bank leaves the flow's state unchanged.
    int correctCount = 0;
    for (int i = 0; i < questionIndex; ++i) {
        if (IsRightReading(bank_, i, readings[static_cast<size_t>(i)])) ++correctCount;
    }
    const bool finished = questionIndex == QuestionCount(bank_);
    // A finished test keeps its last question shown: with 36 questions, 36 readings show index 35,
    // plate 36, while 10 readings show index 10, plate 11.
    const int shown = finished ? questionIndex - 1 : questionIndex;
    questionIndex_ = questionIndex;
    correctCount_ = correctCount;
    chosenReadings_ = readings;
    window_.EnableNext(false);
    window_.UnselectOptions();
    window_.SetCountText(CountText(QuestionCount(bank_), texts_));
    window_.SetProgressText(ProgressText(shown, texts_));
    window_.ShowPlate(shown + 1);
    ShowOptionsOf(shown);
    window_.EnableOptions(!finished);
    window_.EnableResultAndRestart(finished);
}

void TestFlow::FinishTest() {
    // The plate, the captions and the progress text go on showing the last question.
    window_.ShowMessage(texts_.finished);
    window_.EnableResultAndRestart(true);
    window_.EnableOptions(false);
    window_.RunResultReport();
}

void TestFlow::ShowCurrentQuestion() {
    window_.SetProgressText(ProgressText(questionIndex_, texts_));
    window_.ShowPlate(questionIndex_ + 1);
    ShowOptionsOf(questionIndex_);
}

void TestFlow::ShowOptionsOf(int index) {
    window_.SetOptionCaptions(OptionLabelsOf(texts_, index, OptionsOf(bank_, index)));
}

}  // namespace core
