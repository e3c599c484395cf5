/*
 * Implements the shared helpers purely on the driver's virtual calls, so each front end gets them
 * once it can click and read a control. The option controls are addressed by names that end in 1
 * to 3.
 */
#include "tests/support/window/WindowDriver.h"

#include <gtest/gtest.h>

namespace window_suite {

std::string OptionName(int k) {
    return "RadioButton" + std::to_string(k);
}

void WindowDriver::Answer(int k) {
    Click(OptionName(k).c_str());
    Click("Button_NextQ");
}

void WindowDriver::FinishTest() {
    for (int question = 0; question < 36; ++question) Answer(1);
}

// The list item at the zero-based question index is cut after its first space and compared with
// the three captions; an item without a space is compared whole. With no match the test fails but
// still gets 1, a number that Answer can click.
int WindowDriver::RightOption() const {
    const int index = Flow().QuestionIndex();
    const std::string answerLine = Items("ListBox_R").at(static_cast<std::size_t>(index));
    const std::string answer = answerLine.substr(answerLine.find(' ') + 1);
    for (int k = 1; k <= 3; ++k) {
        if (Text(OptionName(k).c_str()) == answer) return k;
    }
    ADD_FAILURE() << "no option holds the answer " << answer << " of question " << index + 1;
    return 1;
}

std::vector<std::string> WindowDriver::OptionTexts() const {
    return {Text("RadioButton1"), Text("RadioButton2"), Text("RadioButton3")};
}

bool WindowDriver::AllOptionsEnabled() const {
    return IsEnabled("RadioButton1") && IsEnabled("RadioButton2") && IsEnabled("RadioButton3");
}

bool WindowDriver::AnyOptionEnabled() const {
    return IsEnabled("RadioButton1") || IsEnabled("RadioButton2") || IsEnabled("RadioButton3");
}

bool WindowDriver::AnyOptionSelected() const {
    return IsChecked("RadioButton1") || IsChecked("RadioButton2") || IsChecked("RadioButton3");
}

}  // namespace window_suite
