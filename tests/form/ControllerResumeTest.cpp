#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ExpectedTexts.h"
#include "FormController.h"
#include "FormDefinition.h"
#include "RecordingDesktop.h"
#include "RecordingView.h"

namespace {

class ControllerResumeTest : public testing::Test {
  protected:
    ControllerResumeTest() : controller(view) {
        view.controller = &controller;
        controller.Run(form::WindowOnCreate);
        view.requests.clear();
    }

    bool Requested(const std::string& request) const {
        return std::find(view.requests.begin(), view.requests.end(), request) !=
               view.requests.end();
    }

    RecordingDesktop desktop;
    RecordingView view;
    form::FormController controller;
};

TEST_F(ControllerResumeTest, SelectsTheStoredChoiceAsTheUserWould) {
    ASSERT_TRUE(controller.Resume(3, 2, 2));
    EXPECT_EQ(view.plate, 4);
    EXPECT_EQ(view.panels[0], "当前为第4题");
    EXPECT_TRUE(Requested("check RadioButton2"));
    EXPECT_TRUE(view.Enabled("Button_NextQ"));
    EXPECT_EQ(controller.Flow().ChosenAnswer(), "圆形");
    view.Click("Button_NextQ");  // "圆形" is the right answer of question 4
    EXPECT_EQ(controller.Flow().CorrectCount(), 3);
    EXPECT_EQ(controller.Flow().QuestionIndex(), 4);
    EXPECT_TRUE(desktop.errors.empty());
}

TEST_F(ControllerResumeTest, AFinishedTestOffersResultAndRestart) {
    ASSERT_TRUE(controller.Resume(36, 35, 0));
    EXPECT_TRUE(view.Enabled("Button_result"));
    EXPECT_FALSE(view.Enabled("RadioButton1"));
    view.Click("Button_result");
    EXPECT_EQ(desktop.messages,
              (std::vector<std::string>{expected::Summary(36, 35), expected::Normal}));
}

struct StoredState {
    int QuestionIndex;
    int CorrectCount;
    int ChosenOption;
};

class UnfitStoredState : public ControllerResumeTest,
                         public testing::WithParamInterface<StoredState> {};

TEST_P(UnfitStoredState, IsRefusedAndTheFreshTestStays) {
    const StoredState state = GetParam();
    EXPECT_FALSE(controller.Resume(state.QuestionIndex, state.CorrectCount, state.ChosenOption));
    EXPECT_EQ(controller.Flow().QuestionIndex(), 0);
    EXPECT_TRUE(view.requests.empty());
    EXPECT_TRUE(desktop.errors.empty());
}

// Beyond the bank, more right answers than answered, no such option, a choice after the end.
INSTANTIATE_TEST_SUITE_P(States, UnfitStoredState,
                         testing::Values(StoredState{40, 0, 0}, StoredState{2, 3, 0},
                                         StoredState{5, 1, 4}, StoredState{5, 1, -1},
                                         StoredState{36, 20, 1}));

// The links lead below the site address this build was configured with, as CMake has it, the
// address the site built from the same configuration is deployed at.
TEST_F(ControllerResumeTest, OnlineTestOpensBelowTheConfiguredSiteAddress) {
    view.Click("Button3");
    EXPECT_EQ(desktop.addresses,
              (std::vector<std::string>{std::string(QUENVORIA_CONFIGURED_SITE_BASE_ADDRESS) +
                                        expected::OnlineTestPath}));
}

}  // namespace
