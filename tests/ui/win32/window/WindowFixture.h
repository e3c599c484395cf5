#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>

#include "Plates.h"
#include "RecordingDesktop.h"
#include "Unit1.h"

// A freshly created main window on screen, with the program's own plates, whose boxes and web
// links are recorded instead of shown or opened. Controls are driven with the messages the
// system sends when a person uses them.
class WindowFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    HWND Find(const char* name) const { return form->Control(name); }

    // Clicks a button or an option as the mouse does; it must be visible and enabled.
    void Click(const char* name) const;
    // Clicks option k (1 to 3) and Next.
    void Answer(int k) const;
    // Answers all 36 questions with option 1.
    void FinishTest() const;
    // The option (1 to 3) whose caption is the current question's right answer, by the bank.
    int RightOption() const;
    std::string OptionText(int k) const;
    bool OptionEnabled(int k) const;
    bool AnyOptionSelected() const;
    bool IsChecked(const char* name) const;
    bool IsEnabled(const char* name) const { return IsWindowEnabled(Find(name)) != FALSE; }
    std::string PanelText(int panel) const;
    // Clicks the tab of page `index` (0 to 3) with the mouse.
    void ClickTab(int index) const;
    void ClearRecords();

    RecordingDesktop recorder;
    std::unique_ptr<TForm1> form;
};

// Handles the messages waiting for this thread's windows (paints, posted notifications).
void PumpMessages();

// What `window` shows on screen now: its client area read back from the window's device
// context after it has painted.
win32::Bitmap CaptureClientArea(HWND window);

// Where `window` lies in its parent's client area.
RECT PlaceInParent(HWND window);
