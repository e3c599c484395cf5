/*
 * Stands in for a real window in flow tests: a request updates the field that mirrors the window's
 * state, where there is one, and appends a line of text to the log, so that a test can check both
 * the end state and the exact order of calls. Messages are also kept in a list of their own.
 */
#include "tests/core/RecordingWindow.h"

namespace core {

void RecordingWindow::SetOptionCaptions(const Options& newCaptions) {
    captions = newCaptions;
    requests.push_back("captions " + captions[0] + " " + captions[1] + " " + captions[2]);
}

void RecordingWindow::UnselectOptions() {
    requests.push_back("unselect");
}

void RecordingWindow::EnableOptions(bool enabled) {
    optionsEnabled = enabled;
    requests.push_back(std::string("options ") + (enabled ? "on" : "off"));
}

void RecordingWindow::EnableNext(bool enabled) {
    nextEnabled = enabled;
    requests.push_back(std::string("next ") + (enabled ? "on" : "off"));
}

void RecordingWindow::EnableResultAndRestart(bool enabled) {
    resultAndRestartEnabled = enabled;
    requests.push_back(std::string("result+restart ") + (enabled ? "on" : "off"));
}

void RecordingWindow::ShowPlate(int plateNumber) {
    plate = plateNumber;
    requests.push_back("plate " + std::to_string(plateNumber));
}

void RecordingWindow::SetProgressText(const std::string& text) {
    progressText = text;
    requests.push_back("progress " + text);
}

void RecordingWindow::SetCountText(const std::string& text) {
    countText = text;
    requests.push_back("count " + text);
}

void RecordingWindow::ShowMessage(const std::string& text) {
    messages.push_back(text);
    requests.push_back("message " + text);
}

// Logs the press before running the callback, so that the messages the report shows come after
// "report" in the log. With no callback set, only the line is written.
void RecordingWindow::RunResultReport() {
    requests.push_back("report");
    if (onResultReport) {
        onResultReport();
    }
}

void RecordingWindow::ClearLog() {
    requests.clear();
    messages.clear();
}

}  // namespace core
