/*
 * Carries out requests by sending messages to native controls, converting text between UTF-8 and
 * UTF-16 on the way. List lines are read through LineAt, which refuses a bad index by throwing.
 * Plate loading and the result report are not done here but handed on as clicks on their buttons.
 * Progress and count share one status bar, in separate panels.
 */
#include "WindowRequests.h"

#include <commctrl.h>

#include "Desktop.h"
#include "HandlerGuard.h"
#include "ListIndexError.h"
#include "TextEncoding.h"

namespace {

constexpr int ProgressPanel = 0;
constexpr int CountPanel = 1;

std::string LineAt(HWND box, int index) {
    const auto count = SendMessageW(box, LB_GETCOUNT, 0, 0);
    // Tested before any text is asked for, because the list box would answer a bad index with -1
    // as its length. With 3 lines, indexes 0 to 2 pass; an empty box refuses every index.
    if (index < 0 || index >= count) throw ListIndexError(index);
    const auto length = SendMessageW(box, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    std::wstring line(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(box, LB_GETTEXT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(line.data()));
    line.resize(static_cast<std::size_t>(copied));
    return Narrow(line);
}

void SetPanelText(HWND statusBar, int panel, const std::string& text) {
    // The widened temporary lives until the end of this statement, and SendMessageW returns only
    // after the status bar has handled the message.
    SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

}  // namespace

int ListBoxBankLines::QuestionLineCount() const {
    return static_cast<int>(SendMessageW(questions_, LB_GETCOUNT, 0, 0));
}

std::string ListBoxBankLines::QuestionLine(int index) const {
    return LineAt(questions_, index);
}

std::string ListBoxBankLines::AnswerLine(int index) const {
    return LineAt(answers_, index);
}

void WindowRequests::SetOptionCaptions(const Options& captions) {
    // Options count from 1 but the array from 0, so option 3 takes captions[2].
    for (int k = 1; k <= 3; ++k) {
        controls_.Options.SetCaption(k, captions[static_cast<std::size_t>(k - 1)]);
    }
}

std::string WindowRequests::OptionCaption(int k) const {
    return controls_.Options.Caption(k);
}

void WindowRequests::UnselectOptions() {
    controls_.Options.UnselectAll();
}

void WindowRequests::EnableOptions(bool enabled) {
    controls_.Options.Enable(enabled);
}

void WindowRequests::EnableNext(bool enabled) {
    EnableWindow(controls_.Button_NextQ, enabled);
}

void WindowRequests::EnableResultAndRestart(bool enabled) {
    EnableWindow(controls_.Button_RQ, enabled);
    EnableWindow(controls_.Button_result, enabled);
}

void WindowRequests::ShowPlate(int plateNumber) {
    // Stored before the click is raised, so that whatever the click runs can already find the new
    // number.
    requestedPlate_ = plateNumber;
    RaiseClick(controls_.Button_LoadPic);
}

void WindowRequests::SetProgressText(const std::string& text) {
    SetPanelText(controls_.StatusBar1, ProgressPanel, text);
}

void WindowRequests::SetCountText(const std::string& text) {
    SetPanelText(controls_.StatusBar1, CountPanel, text);
}

void WindowRequests::ShowMessage(const std::string& text) {
    CurrentDesktop().ShowMessage(text);
}

void WindowRequests::RunResultReport() {
    RaiseClick(controls_.Button_result);
}

std::string PanelText(HWND statusBar, int panel) {
    // Only the low word is the length; the high word holds drawing flags and would inflate the
    // buffer.
    const auto length = LOWORD(SendMessageW(statusBar, SB_GETTEXTLENGTHW, panel, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(statusBar, SB_GETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return Narrow(text);
}
