/*
 * Turns handler names into member calls and carries out the running test's requests on the
 * window's controls. A front end passes a name to Run, which finds the method through the Handlers
 * table and calls it under guard_; the test handlers then call flow_, which answers through the
 * TestWindow methods implemented here on view_ and desktop_. ShowPlate and RunResultReport raise a
 * click that re-enters Run while the outer handler is still active, so guard_ has to carry a
 * nested error back out. FormCreate must run first, since it fills appId_ and appTitle_ and starts
 * the test.
 */
#include "form/FormController.h"

#include <array>
#include <stdexcept>

#include "core/ListIndexError.h"
#include "core/QuestionBank.h"
#include "form/Desktop.h"
#include "form/ErrorGuard.h"
#include "form/FormControllerForTests.h"
#include "form/FormDefinition.h"
#include "form/WebAddresses.h"
#include "generated/BuildInfo.h"

namespace form {

namespace {

// The order matters: option k is at index k - 1, so option 3 is "RadioButton3" at index 2.
constexpr std::array<const char*, 3> OptionNames = {"RadioButton1", "RadioButton2", "RadioButton3"};

using Handler = void (FormController::*)();

// Each handler beside the control whose event runs it (the window itself for its creation).
// The handlers' names are read from the definition's event column, so that they stand there
// alone.
struct HandlerOfControl {
    std::string_view Control;
    Handler Run;
};

constexpr HandlerOfControl Handlers[] = {
    {WindowName, &FormController::FormCreate},
    {"RadioButton1", &FormController::RadioButton1Click},
    {"RadioButton2", &FormController::RadioButton2Click},
    {"RadioButton3", &FormController::RadioButton3Click},
    {"Button_NextQ", &FormController::Button_NextQClick},
    {"Button_RQ", &FormController::Button_RQClick},
    {"Button_result", &FormController::Button_resultClick},
    {"Button_LoadPic", &FormController::Button_LoadPicClick},
    {"Button1", &FormController::Button1Click},
    {"Button2", &FormController::Button2Click},
    {"Button3", &FormController::Button3Click},
};

// The name the definition gives the handler of `entry`; empty when its control runs none.
std::string_view HandlerName(const HandlerOfControl& entry) {
    // The window takes its name from WindowOnCreate, as ControlNamed looks up controls. A row
    // naming a control the definition lacks makes the lookup throw.
    return entry.Control == WindowName ? WindowOnCreate : ControlNamed(entry.Control).OnClick;
}

const HandlerOfControl* FindHandler(std::string_view name) {
    // Without this check an empty name would match a row whose control has an empty OnClick.
    if (name.empty()) return nullptr;
    for (const HandlerOfControl& entry : Handlers) {
        if (HandlerName(entry) == name) return &entry;
    }
    return nullptr;
}

Handler HandlerNamed(std::string_view name) {
    if (const HandlerOfControl* entry = FindHandler(name)) return entry->Run;
    throw std::out_of_range("The window has no handler " + std::string(name));
}

const char* OptionName(int k) {
    return core::ItemAt(OptionNames, k - 1);
}

}  // namespace

bool HasHandler(std::string_view handler) {
    return FindHandler(handler) != nullptr;
}

int ListBoxBankLines::QuestionLineCount() const {
    return view_.ItemCount("ListBox_Q");
}

std::string ListBoxBankLines::QuestionLine(int index) const {
    return LineOf("ListBox_Q", index);
}

std::string ListBoxBankLines::AnswerLine(int index) const {
    return LineOf("ListBox_R", index);
}

std::string ListBoxBankLines::LineOf(std::string_view listBox, int index) const {
    // ItemText may be asked only for an index within the count, so the range is checked first;
    // with an empty list box even index 0 throws.
    if (index < 0 || index >= view_.ItemCount(listBox)) throw core::ListIndexError(index);
    return view_.ItemText(listBox, index);
}

// flow_ is given bank_ and this object as its window, so bank_ must be declared before it. Members
// declared after flow_ are not yet initialised while it is constructed.
FormController::FormController(FormView& view, Desktop& desktop, const core::TestTexts& texts)
    : view_(view), desktop_(desktop), bank_(view), flow_(bank_, *this, texts) {}

void FormController::Run(std::string_view handler) {
    // Resolved outside the guard, so an unknown name throws to the caller instead of ending in the
    // error box.
    const Handler run = HandlerNamed(handler);
    guard_.Run([this, run] { (this->*run)(); },
               [this](const std::string& text) { ShowError(text); });
}

bool FormController::Resume(const core::Readings& readings, int chosenOption) {
    // As many readings as questions leaves no next question on which an option could be selected.
    const bool finished = static_cast<int>(readings.size()) == core::QuestionCount(bank_);
    if (!flow_.FitsBank(readings) || chosenOption < 0 || chosenOption > 3 ||
        (finished && chosenOption != 0)) {
        return false;
    }
    // An error here goes to the guard and not into the return value: true says only that the input
    // was accepted.
    guard_.Run([this, &readings] { flow_.ResumeTest(readings); },
               [this](const std::string& text) { ShowError(text); });
    if (chosenOption != 0) {
        // SetChecked runs no handler, so the option's own handler is run by name to tell flow_ of
        // the choice. This follows ResumeTest, which leaves no option selected.
        view_.SetChecked(OptionName(chosenOption), true);
        Run(ControlNamed(OptionName(chosenOption)).OnClick);
    }
    return true;
}

void FormController::FormCreate() {
    appId_ = BuildInfo::ApplicationId;
    appTitle_ = BuildInfo::ApplicationTitle;
    view_.SetText(WindowName, WindowCaption(appTitle_, view_.Text("Edit_SoftVer")));
    view_.SetText("TabSheet1", appTitle_);
    flow_.StartTest();
}

void FormController::RadioButton1Click() {
    flow_.ChooseOption(1);
}
void FormController::RadioButton2Click() {
    flow_.ChooseOption(2);
}
void FormController::RadioButton3Click() {
    flow_.ChooseOption(3);
}
void FormController::Button_NextQClick() {
    flow_.AdvanceQuestion();
}
void FormController::Button_RQClick() {
    flow_.RestartTest();
}
void FormController::Button_resultClick() {
    flow_.ShowResult();
}
void FormController::Button_LoadPicClick() {
    // Handlers take no arguments, so the plate number arrives through requestedPlate_.
    view_.LoadPlate(requestedPlate_);
}
void FormController::Button1Click() {
    view_.Close();
}

void FormController::Button2Click() {
    // The version is read from the edit at the time of the click, while appId_ is the value
    // FormCreate stored.
    desktop_.OpenAddress(
        UpdateAddress(BuildInfo::SiteBaseAddress, appId_, view_.Text("Edit_SoftVer")));
}

void FormController::Button3Click() {
    desktop_.OpenAddress(OnlineTestAddress(BuildInfo::SiteBaseAddress));
}

void FormController::SetOptionCaptions(const core::Options& captions) {
    for (int k = 1; k <= 3; ++k) {
        view_.SetText(OptionName(k), captions[static_cast<size_t>(k - 1)]);
    }
}

void FormController::UnselectOptions() {
    // No handler runs for these changes, so flow_ keeps the option it last recorded.
    for (int k = 1; k <= 3; ++k) view_.SetChecked(OptionName(k), false);
}

void FormController::EnableOptions(bool enabled) {
    for (int k = 1; k <= 3; ++k) view_.SetEnabled(OptionName(k), enabled);
}

void FormController::EnableNext(bool enabled) {
    view_.SetEnabled("Button_NextQ", enabled);
}

void FormController::EnableResultAndRestart(bool enabled) {
    view_.SetEnabled("Button_RQ", enabled);
    view_.SetEnabled("Button_result", enabled);
}

void FormController::ShowPlate(int plateNumber) {
    // Must be set before the click, which is delivered at once: for plate 7, Button_LoadPicClick
    // reads 7 during the next line. If loading fails, the nested Run stores the error and
    // RunRaisedClick rethrows it here.
    requestedPlate_ = plateNumber;
    guard_.RunRaisedClick([this] { view_.RaiseClick("Button_LoadPic"); });
}

void FormController::SetProgressText(const std::string& text) {
    view_.SetPanelText(0, text);
}

void FormController::SetCountText(const std::string& text) {
    view_.SetPanelText(1, text);
}

void FormController::ShowMessage(const std::string& text) {
    desktop_.ShowMessage(text);
}

void FormController::ShowError(const std::string& text) {
    desktop_.ShowError(text);
}

void FormController::RunResultReport() {
    // Button_resultClick calls flow_.ShowResult before this returns, so flow_ is entered again
    // from within its own request.
    guard_.RunRaisedClick([this] { view_.RaiseClick("Button_result"); });
}

}  // namespace form
