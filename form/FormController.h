#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/BankLines.h"
#include "core/TestFlow.h"
#include "core/TestWindow.h"
#include "form/Desktop.h"
#include "form/ErrorGuard.h"
#include "form/FormView.h"

// The main window's behaviour, once for every front end: the handlers of TForm1, the test they
// run and the web pages they open. The front end builds the controls from the definition and
// calls Run with the handler a control's event names; the controller answers through the
// FormView and the Desktop (form/Desktop.h) the front end hands it.
namespace form {

// The question bank as the window keeps it: the question lines in the hidden list box
// ListBox_Q, the answer lines in ListBox_R, read afresh at every access.
class ListBoxBankLines : public core::BankLines {
  public:
    explicit ListBoxBankLines(const FormView& view) : view_(view) {}

    int QuestionLineCount() const override;
    std::string QuestionLine(int index) const override;
    std::string AnswerLine(int index) const override;

  private:
    std::string LineOf(std::string_view listBox, int index) const;

    const FormView& view_;
};

class FormController : private core::TestWindow {
  public:
    // `view` and `desktop` outlive the controller.
    // The test is shown in the words of `texts`, which must outlive the controller: the
    // program's own unless a front end shows another language.
    FormController(FormView& view, Desktop& desktop,
                   const core::TestTexts& texts = core::ProgramTestTexts());
    FormController(const FormController&) = delete;
    FormController& operator=(const FormController&) = delete;

    // Runs the handler called `handler` (a name from the definition's event column, or
    // WindowOnCreate) through the error guard: an error that ends it is shown in the error
    // box and goes no further. Throws std::out_of_range for a name that is no handler.
    void Run(std::string_view handler);

    // Puts back a test stored before (by a page that was reloaded): the reading judged on each
    // question so far, question 1 first, and option `chosenOption` (1 to 3) selected on the
    // next one, 0 for none. Readings that do not fit the bank, or a choice on a finished test,
    // change nothing and return false.
    bool Resume(const core::Readings& readings, int chosenOption);

    // The window's guard, for the front end's own work that may run a handler (a window
    // procedure that delivers a raised click): such work goes through the same guard as the
    // handlers, so that a raised click's error reaches the handler that raised it.
    ErrorGuard& Guard() { return guard_; }

    const core::TestFlow& Flow() const { return flow_; }
    const std::string& AppId() const { return appId_; }
    const std::string& AppTitle() const { return appTitle_; }

    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button_NextQClick();
    void Button_RQClick();
    void Button_resultClick();
    void Button_LoadPicClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

  private:
    // The running test's requests, carried out on the controls named in the definition.
    void SetOptionCaptions(const core::Options& captions) override;
    void UnselectOptions() override;
    void EnableOptions(bool enabled) override;
    void EnableNext(bool enabled) override;
    void EnableResultAndRestart(bool enabled) override;
    // Notes the plate and raises the click of the hidden Button_LoadPic, whose handler loads
    // it; an error of the load ends the request.
    void ShowPlate(int plateNumber) override;
    void SetProgressText(const std::string& text) override;
    void SetCountText(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    // Raises the click of Button_result, even while it is disabled.
    void RunResultReport() override;

    // Shows an error that ended a handler in the desktop's error box.
    void ShowError(const std::string& text);

    FormView& view_;
    Desktop& desktop_;
    ErrorGuard guard_;
    ListBoxBankLines bank_;
    core::TestFlow flow_;
    std::string appId_;
    std::string appTitle_;
    // The plate the test asked for most recently; plate 1 before any request.
    int requestedPlate_ = 1;
};

}  // namespace form
