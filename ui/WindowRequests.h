#pragma once

#include "MainWindowControls.h"
#include "TestWindow.h"

// Carries out the running test's requests with the main window's controls.
class WindowRequests : public TestWindow {
  public:
    explicit WindowRequests(const MainWindowControls& controls);

    void SetOptionCaptions(const Options& captions) override;
    std::string OptionCaption(int k) const override;
    void UnselectOptions() override;
    void EnableOptions(bool enabled) override;
    void EnableNext(bool enabled) override;
    void EnableResultAndRestart(bool enabled) override;
    // Raises the click of the hidden Button_LoadPic, which loads the current question's plate.
    void ShowPlate(int plateNumber) override;
    void SetProgressText(const std::string& text) override;
    void SetCountText(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    // Raises the click of Button_result, even while it is disabled.
    void RunResultReport() override;

  private:
    QRadioButton* Option(int k) const;

    const MainWindowControls& controls_;
};
