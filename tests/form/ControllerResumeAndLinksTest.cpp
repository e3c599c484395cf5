/*
 * Drives the form controller over a recording window, resuming it from three numbers: questions
 * answered, right answers and the option selected but not yet judged. The fixture runs the
 * creation handler first, so each resume meets a window already showing question 1. Clicks the
 * controller raises come back to it through the view, while boxes and links end in the recording
 * desktop. States that do not fit must be refused without a trace, and the web links must start
 * with the configured site address.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "BuiltInBank.h"
#include "ExpectedTexts.h"
#include "FormController.h"
#include "FormDefinition.h"
#include "FormView.h"
#include "RecordingDesktop.h"

namespace {

// A window that keeps what the controller sets and delivers raised clicks to its handlers.
class RecordingView : public form::FormView {
  public:
    // The version box answers with a fixed text whatever was set; another control gives its last
    // set text, or an empty one if none was set.
    std::string Text(std::string_view control) const override {
        if (control == "Edit_SoftVer") return expected::Version;
        const auto found = texts.find(std::string(control));
        return found == texts.end() ? "" : found->second;
    }
    void SetText(std::string_view control, const std::string& text) override {
        texts[std::string(control)] = text;
    }
    void SetPanelText(int panel, const std::string& text) override { panels[panel] = text; }
    void SetChecked(std::string_view control, bool on) override {
        checked[std::string(control)] = on;
    }
    void SetEnabled(std::string_view control, bool on) override {
        enabled[std::string(control)] = on;
    }
    int ItemCount(std::string_view listBox) const override {
        return static_cast<int>(Lines(listBox).size());
    }
    std::string ItemText(std::string_view listBox, int index) const override {
        // An index past the end throws std::out_of_range here instead of reading beyond the list.
        return Lines(listBox).at(static_cast<size_t>(index));
    }
    // The handler runs at once, inside the handler that raised the click, and is found by the name
    // the form definition gives the control.
    void RaiseClick(std::string_view control) override {
        controller->Run(form::ControlNamed(control).OnClick);
    }
    void LoadPlate(int plateNumber) override { plate = plateNumber; }
    void Close() override {}

    // Must be set before a handler runs, since a raised click goes through it.
    form::FormController* controller = nullptr;
    std::map<std::string, std::string> texts;
    std::map<int, std::string> panels;
    std::map<std::string, bool> checked;
    std::map<std::string, bool> enabled;
    int plate = 0;

  private:
    // Whatever name is not the question list gets the answers, so callers must pass one of the two
    // list boxes.
    static const std::vector<std::string>& Lines(std::string_view listBox) {
        return listBox == "ListBox_Q" ? BuiltInQuestionLines() : BuiltInAnswerLines();
    }
};

class ControllerFixture : public testing::Test {
  protected:
    ControllerFixture() : controller(view) {
        // The view needs its way back before the creation handler runs, because that handler
        // raises a click to load the first plate.
        view.controller = &controller;
        controller.Run(form::WindowOnCreate);
    }

    // Declared first, the recorder is there before the view and controller and outlives them both.
    RecordingDesktop desktop;
    RecordingView view;
    form::FormController controller;
};

TEST_F(ControllerFixture, ResumeSelectsTheStoredChoiceAsTheUserWould) {
    // Three answered, two of them right, option 2 selected: question 4 is shown, with its choice
    // still to be judged.
    ASSERT_TRUE(controller.Resume(3, 2, 2));
    EXPECT_EQ(view.plate, 4);
    EXPECT_EQ(view.panels[0], "当前为第4题");
    EXPECT_TRUE(view.checked["RadioButton2"]);
    EXPECT_TRUE(view.enabled["Button_NextQ"]);
    EXPECT_EQ(controller.Flow().ChosenAnswer(), "圆形");
    controller.Run("Button_NextQClick");  // "圆形" is the right answer of question 4
    // Only pressing next judges the restored choice: the score goes from 2 to 3 and the index from
    // 3 to 4.
    EXPECT_EQ(controller.Flow().CorrectCount(), 3);
    EXPECT_EQ(controller.Flow().QuestionIndex(), 4);
    EXPECT_TRUE(desktop.errors.empty());
}

TEST_F(ControllerFixture, ResumingAFinishedTestOffersResultAndRestart) {
    // With all 36 answered no choice can be open, so the option is 0.
    ASSERT_TRUE(controller.Resume(36, 35, 0));
    EXPECT_TRUE(view.enabled["Button_result"]);
    EXPECT_FALSE(view.enabled["RadioButton1"]);
    controller.Run("Button_resultClick");
    EXPECT_EQ(desktop.messages,
              (std::vector<std::string>{expected::Summary(36, 35), expected::Normal}));
}

// The fields stand in the order in which Resume takes them.
struct StoredState {
    int QuestionIndex;
    int CorrectCount;
    // 1 to 3 name an option; 0 means none was selected.
    int ChosenOption;
};

class UnfitStoredState : public ControllerFixture,
                         public testing::WithParamInterface<StoredState> {};

TEST_P(UnfitStoredState, IsRefusedAndTheFreshTestStays) {
    const StoredState state = GetParam();
    EXPECT_FALSE(controller.Resume(state.QuestionIndex, state.CorrectCount, state.ChosenOption));
    EXPECT_EQ(controller.Flow().QuestionIndex(), 0);
    EXPECT_EQ(view.plate, 1);
    // A button never set has no entry in the map, and looking it up yields false, so this also
    // holds when nothing was requested.
    EXPECT_FALSE(view.checked["RadioButton1"] || view.checked["RadioButton2"] ||
                 view.checked["RadioButton3"]);
    // A refusal is told by the return value alone, without an error box.
    EXPECT_TRUE(desktop.errors.empty());
}

// Beyond the bank, more right answers than answered, no such option, a choice after the end.
INSTANTIATE_TEST_SUITE_P(States, UnfitStoredState,
                         testing::Values(StoredState{40, 0, 0}, StoredState{2, 3, 0},
                                         StoredState{5, 1, 4}, StoredState{5, 1, -1},
                                         StoredState{36, 20, 1}));

// The site address this build was configured with, as CMake has it: the links must lead to
// the pages the site built from the same configuration serves there.
TEST_F(ControllerFixture, WebLinksOpenTheConfiguredSitesPages) {
    controller.Run("Button3Click");
    controller.Run("Button2Click");
    // Both links are the base with text joined straight on, so no separator is added between them.
    const std::string base = QUENVORIA_CONFIGURED_SITE_BASE_ADDRESS;
    EXPECT_EQ(desktop.addresses,
              (std::vector<std::string>{base + expected::OnlineTestPath,
                                        base + "?v=" + expected::AppId + expected::Version}));
}

}  // namespace

// No system desktop in this test: every box and link goes to the recorder installed above.
form::Desktop& form::SystemDesktop() {
    // Defining this function here satisfies the linker, and throwing makes a call that bypasses
    // the recorder fail loudly.
    throw std::logic_error("The test reached the system desktop");
}
