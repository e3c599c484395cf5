#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/QuestionBank.h"
#include "core/Reading.h"
#include "form/FormController.h"
#include "form/FormDefinition.h"
#include "tests/form/RecordingView.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/RecordingDesktop.h"

namespace form {

namespace {

class ControllerResumeTest : public testing::Test {
  protected:
    ControllerResumeTest() : controller(view, desktop) {
        view.controller = &controller;
        controller.Run(form::WindowOnCreate);
        view.requests.clear();
    }

    bool Requested(const std::string& request) const {
        return std::find(view.requests.begin(), view.requests.end(), request) !=
               view.requests.end();
    }

    // The readings of the first `answered` questions, all right.
    core::Readings RightReadings(int answered) const {
        core::Readings readings;
        const form::ListBoxBankLines bank(view);
        for (int i = 0; i < answered; ++i) {
            readings.push_back(
                core::ReadingOfCaption(core::OptionsOf(bank, i), core::AnswerOf(bank, i)));
        }
        return readings;
    }

    test_support::RecordingDesktop desktop;
    RecordingView view;
    form::FormController controller;
};

TEST_F(ControllerResumeTest, SelectsTheStoredChoiceAsTheUserWould) {
    core::Readings readings = RightReadings(3);
    readings[0] = 1;  // "22": question 1's answer is 17
    ASSERT_TRUE(controller.Resume(readings, 2));
    EXPECT_EQ(view.plate, 4);
    EXPECT_EQ(view.panels[0], "当前为第4题");
    EXPECT_TRUE(Requested("check RadioButton2"));
    EXPECT_TRUE(view.Enabled("Button_NextQ"));
    view.Click("Button_NextQ");  // "圆形", option 2, is the right answer of question 4
    EXPECT_EQ(controller.Flow().ChosenReadings().back(), 2);
    EXPECT_EQ(controller.Flow().CorrectCount(), 3);
    EXPECT_EQ(controller.Flow().QuestionIndex(), 4);
    EXPECT_TRUE(desktop.errors.empty());
}

TEST_F(ControllerResumeTest, AFinishedTestOffersResultAndRestart) {
    core::Readings readings = RightReadings(36);
    readings[35] = 1;  // "8": question 36's answer is 6
    ASSERT_TRUE(controller.Resume(readings, 0));
    EXPECT_TRUE(view.Enabled("Button_result"));
    EXPECT_FALSE(view.Enabled("RadioButton1"));
    view.Click("Button_result");
    EXPECT_EQ(desktop.messages,
              (std::vector<std::string>{expected::Summary(36, 35), expected::Normal}));
}

TEST_F(ControllerResumeTest, AStateThatDoesNotFitIsRefusedAndTheFreshTestStays) {
    core::Readings notOffered = RightReadings(5);
    notOffered[4] = core::LastReading + 1;
    const std::pair<core::Readings, int> states[] = {
        {notOffered, 0},          // a reading its question does not offer
        {RightReadings(5), 4},    // no such option
        {RightReadings(5), -1},   // no such option
        {RightReadings(36), 1}};  // a choice after the end
    for (const auto& [readings, chosenOption] : states) {
        EXPECT_FALSE(controller.Resume(readings, chosenOption));
    }
    EXPECT_EQ(controller.Flow().QuestionIndex(), 0);
    EXPECT_TRUE(view.requests.empty());
    EXPECT_TRUE(desktop.errors.empty());
}

// The links lead below the site address this build was configured with, as CMake has it, the
// address the site built from the same configuration is deployed at.
TEST_F(ControllerResumeTest, OnlineTestOpensBelowTheConfiguredSiteAddress) {
    view.Click("Button3");
    EXPECT_EQ(desktop.addresses,
              (std::vector<std::string>{std::string(QUENVORIA_CONFIGURED_SITE_BASE_ADDRESS) +
                                        expected::OnlineTestPath}));
}

}  // namespace

}  // namespace form
