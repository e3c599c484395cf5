#pragma once

#include <windows.h>

#include <string>

#include "BankLines.h"
#include "OptionButtons.h"
#include "TestWindow.h"

// The question bank as the window keeps it: the question lines in one hidden list box, the
// answer lines in the other. The boxes are read at every access.
class ListBoxBankLines : public BankLines {
  public:
    ListBoxBankLines(HWND questions, HWND answers) : questions_(questions), answers_(answers) {}

    int QuestionLineCount() const override;
    std::string QuestionLine(int index) const override;
    std::string AnswerLine(int index) const override;

  private:
    HWND questions_;
    HWND answers_;
};

// The main window's controls the running test speaks to.
struct TestPageControls {
    OptionButtons& Options;
    HWND Button_NextQ;
    HWND Button_result;
    HWND Button_RQ;
    HWND Button_LoadPic;
    HWND StatusBar1;
};

// Carries out the running test's requests with the main window's controls.
class WindowRequests : public TestWindow {
  public:
    explicit WindowRequests(const TestPageControls& controls) : controls_(controls) {}

    void SetOptionCaptions(const Options& captions) override;
    std::string OptionCaption(int k) const override;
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

    // The plate most recently asked for; plate 1 before any request.
    int RequestedPlate() const { return requestedPlate_; }

  private:
    TestPageControls controls_;
    int requestedPlate_ = 1;
};

// The text of status bar panel `panel`.
std::string PanelText(HWND statusBar, int panel);
