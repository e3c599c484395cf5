#include "FormController.h"

#include <array>
#include <stdexcept>

#include "BuildInfo.h"
#include "Desktop.h"
#include "ErrorGuard.h"
#include "FormDefinition.h"
#include "ListIndexError.h"
#include "QuestionBank.h"
#include "WebAddresses.h"

namespace form {

namespace {

constexpr std::array<const char*, 3> OptionNames = {"RadioButton1", "RadioButton2", "RadioButton3"};
constexpr const char* OptionHandlers[] = {"RadioButton1Click", "RadioButton2Click",
                                          "RadioButton3Click"};

constexpr const char* Handlers[] = {
    "FormCreate",        "RadioButton1Click", "RadioButton2Click",  "RadioButton3Click",
    "Button_NextQClick", "Button_RQClick",    "Button_resultClick", "Button_LoadPicClick",
    "Button1Click",      "Button2Click",      "Button3Click"};

}  // namespace

// The bank as the window keeps it, in its two hidden list boxes, read at every access.
class FormController::ViewBank : public BankLines {
  public:
    explicit ViewBank(const FormView& view) : view_(view) {}
    int QuestionLineCount() const override { return view_.ItemCount("ListBox_Q"); }
    std::string QuestionLine(int index) const override { return Line("ListBox_Q", index); }
    std::string AnswerLine(int index) const override { return Line("ListBox_R", index); }

  private:
    std::string Line(std::string_view box, int index) const {
        if (index < 0 || index >= view_.ItemCount(box)) throw ListIndexError(index);
        return view_.ItemText(box, index);
    }
    const FormView& view_;
};

// Carries out the test's requests with the window's controls.
class FormController::Requests : public TestWindow {
  public:
    explicit Requests(FormView& view) : view_(view) {}

    void SetOptionCaptions(const Options& captions) override {
        for (size_t k = 0; k < OptionNames.size(); ++k) view_.SetText(OptionNames[k], captions[k]);
    }
    std::string OptionCaption(int k) const override {
        return view_.Text(ItemAt(OptionNames, k - 1));
    }
    void UnselectOptions() override {
        for (const char* option : OptionNames) view_.SetChecked(option, false);
    }
    void EnableOptions(bool enabled) override {
        for (const char* option : OptionNames) view_.SetEnabled(option, enabled);
    }
    void EnableNext(bool enabled) override { view_.SetEnabled("Button_NextQ", enabled); }
    void EnableResultAndRestart(bool enabled) override {
        view_.SetEnabled("Button_RQ", enabled);
        view_.SetEnabled("Button_result", enabled);
    }
    void ShowPlate(int plateNumber) override {
        requestedPlate_ = plateNumber;
        RunRaisedClick([this] { view_.RaiseClick("Button_LoadPic"); });
    }
    void SetProgressText(const std::string& text) override { view_.SetPanelText(0, text); }
    void SetCountText(const std::string& text) override { view_.SetPanelText(1, text); }
    void ShowMessage(const std::string& text) override { CurrentDesktop().ShowMessage(text); }
    void RunResultReport() override {
        RunRaisedClick([this] { view_.RaiseClick("Button_result"); });
    }

    int requestedPlate_ = 1;

  private:
    FormView& view_;
};

FormController::FormController(FormView& view)
    : view_(view),
      bank_(std::make_unique<ViewBank>(view)),
      requests_(std::make_unique<Requests>(view)),
      flow_(std::make_unique<TestFlow>(*bank_, *requests_)) {}

FormController::~FormController() = default;

bool FormController::HasHandler(std::string_view handler) {
    for (const char* name : Handlers) {
        if (handler == name) return true;
    }
    return false;
}

void FormController::Run(std::string_view handler) {
    RunHandler([&] { Dispatch(handler); },
               [](const std::string& text) { CurrentDesktop().ShowError(text); });
}

void FormController::Dispatch(std::string_view handler) {
    if (handler == "FormCreate") {
        appId_ = BuildInfo::ApplicationId;
        appTitle_ = BuildInfo::ApplicationTitle;
        view_.SetText(WindowName, WindowCaption(appTitle_, view_.Text("Edit_SoftVer")));
        view_.SetText(TestPageName, appTitle_);
        flow_->StartTest();
    } else if (handler == OptionHandlers[0]) {
        flow_->ChooseOption(1);
    } else if (handler == OptionHandlers[1]) {
        flow_->ChooseOption(2);
    } else if (handler == OptionHandlers[2]) {
        flow_->ChooseOption(3);
    } else if (handler == "Button_NextQClick") {
        flow_->AdvanceQuestion();
    } else if (handler == "Button_RQClick") {
        flow_->RestartTest();
    } else if (handler == "Button_resultClick") {
        flow_->ShowResult();
    } else if (handler == "Button_LoadPicClick") {
        view_.LoadPlate(requests_->requestedPlate_);
    } else if (handler == "Button1Click") {
        view_.Close();
    } else if (handler == "Button2Click") {
        CurrentDesktop().OpenAddress(
            UpdateAddress(BuildInfo::SiteBaseAddress, appId_, view_.Text("Edit_SoftVer")));
    } else if (handler == "Button3Click") {
        CurrentDesktop().OpenAddress(OnlineTestAddress(BuildInfo::SiteBaseAddress));
    } else {
        throw std::invalid_argument("No handler " + std::string(handler));
    }
}

bool FormController::Resume(int questionIndex, int correctCount, int chosenOption) {
    if (!flow_->FitsBank(questionIndex, correctCount) || chosenOption < 0 || chosenOption > 3 ||
        (chosenOption != 0 && questionIndex == QuestionCount(*bank_))) {
        return false;
    }
    RunHandler([&] { flow_->ResumeTest(questionIndex, correctCount); },
               [](const std::string& text) { CurrentDesktop().ShowError(text); });
    if (chosenOption != 0) {
        view_.SetChecked(OptionNames[static_cast<size_t>(chosenOption - 1)], true);
        Run(OptionHandlers[chosenOption - 1]);
    }
    return true;
}

const TestFlow& FormController::Flow() const {
    return *flow_;
}

int FormController::RequestedPlate() const {
    return requests_->requestedPlate_;
}

}  // namespace form
