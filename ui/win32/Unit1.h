#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "Bitmap.h"
#include "FormBuilder.h"
#include "OptionButtons.h"
#include "TestFlow.h"
#include "WindowColours.h"
#include "WindowFonts.h"
#include "WindowRequests.h"

// Where the window takes plate n from; the program's own resources unless told otherwise.
using PlateSource = std::function<Bitmap(int plateNumber)>;

// The program's one window (window class TForm1): the banner, the test page and three further
// pages, the bottom row of buttons and the status bar, built from the window's definition.
// Each handler is one call into the test, run through the error guard, so no error leaves a
// window procedure. The window is made hidden, with its creation handler run; Show puts it on
// screen.
class TForm1 {
  public:
    explicit TForm1(HINSTANCE instance, PlateSource plates = {});
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    // Null once the window has been closed.
    HWND Handle() const { return window_; }
    // The control called `name` in the window's definition; std::out_of_range for others.
    HWND Control(std::string_view name) const { return controls_.Named(name); }
    const PictureBox& PlateBox() const { return *controls_.Image1; }
    const PictureBox& Picture(std::string_view name) const;

    // Shows the window in the middle of the work area, with the focus on the first control of
    // the Tab order.
    void Show();

    // Shows plate n in Image1. Throws when the plate is missing or cannot be decoded; the
    // previous plate then stays.
    void LoadPlate(int plateNumber);

    const TestFlow& Flow() const { return *flow_; }
    const std::string& AppId() const { return appId_; }
    const std::string& AppTitle() const { return appTitle_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnCommand(int id, int code);
    void PressFocusedButton() const;
    void OnPageControl(const NMHDR& notification);
    LRESULT OnColour(HDC dc);
    void OnActivate(bool active);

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

    PlateSource plates_;
    HWND window_ = nullptr;
    HWND focusWhenInactive_ = nullptr;
    WindowColours colours_;
    HBRUSH background_ = nullptr;
    std::string appId_;
    std::string appTitle_;
    WindowFonts fonts_;
    MainWindowControls controls_;
    std::unique_ptr<OptionButtons> options_;
    std::unique_ptr<ListBoxBankLines> bank_;
    std::unique_ptr<WindowRequests> requests_;
    std::unique_ptr<TestFlow> flow_;
};

// Makes the program's main window Form1 and shows it; null when it cannot be made. The window
// lives until the program ends.
HWND CreateMainWindow(HINSTANCE instance);
