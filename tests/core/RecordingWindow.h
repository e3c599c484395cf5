#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/TestWindow.h"

namespace core {

// A window that writes down every request of the test flow, in order, as one line each.
class RecordingWindow : public TestWindow {
  public:
    void SetOptionCaptions(const Options& captions) override;
    void UnselectOptions() override;
    void EnableOptions(bool enabled) override;
    void EnableNext(bool enabled) override;
    void EnableResultAndRestart(bool enabled) override;
    void ShowPlate(int plateNumber) override;
    void SetProgressText(const std::string& text) override;
    void SetCountText(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    void RunResultReport() override;

    // What a press of Result does; set by the test to the flow's report.
    std::function<void()> onResultReport;

    std::vector<std::string> requests;
    std::vector<std::string> messages;
    Options captions;
    bool optionsEnabled = true;
    bool nextEnabled = false;
    bool resultAndRestartEnabled = false;
    int plate = 0;
    std::string progressText;
    std::string countText;

    // Forgets the requests so far, keeping the window's state.
    void ClearLog();
};

}  // namespace core
