#pragma once

#include <string>

#include "core/QuestionBank.h"

namespace core {

// What the running test asks of the window that shows it. The main window carries out each
// request with its controls; tests record them.
class TestWindow {
  public:
    virtual ~TestWindow() = default;

    virtual void SetOptionCaptions(const Options& captions) = 0;
    // Clears the selection without it counting as a choice.
    virtual void UnselectOptions() = 0;
    virtual void EnableOptions(bool enabled) = 0;
    virtual void EnableNext(bool enabled) = 0;
    virtual void EnableResultAndRestart(bool enabled) = 0;
    virtual void ShowPlate(int plateNumber) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void SetCountText(const std::string& text) = 0;
    // Returns once the user has dismissed the message.
    virtual void ShowMessage(const std::string& text) = 0;
    // Runs the result report as a press of the Result button would.
    virtual void RunResultReport() = 0;
};

}  // namespace core
