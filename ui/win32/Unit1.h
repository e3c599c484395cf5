#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/TestFlow.h"
#include "form/Desktop.h"
#include "form/FormController.h"
#include "form/FormView.h"
#include "ui/win32/Appearance.h"
#include "ui/win32/FormBuilder.h"
#include "ui/win32/Plates.h"
#include "ui/win32/Win32Utilities.h"
#include "ui/win32/WindowKeyboard.h"

namespace win32 {

// Where the window takes plate n from; the program's own resources unless told otherwise.
using PlateSource = std::function<Bitmap(int plateNumber)>;

}  // namespace win32

// Unit1 and TForm1 are the names the window's original form gives its unit and class, kept.
// The program's one window (window class TForm1), built from the window's definition with
// native controls. Its events run the handlers the definition names, in the controller
// (form/FormController); the window only carries out what the controller asks of its controls,
// as the FormView it is.
// No error leaves a window procedure. The window is made hidden, with its creation handler run;
// Show puts it on screen.
class TForm1 : public win32::WindowObject<TForm1>, public form::FormView {
  public:
    // The window shows its boxes and opens its links on `desktop`, which outlives it.
    TForm1(HINSTANCE instance, form::Desktop& desktop, win32::PlateSource plates = {});
    ~TForm1() override;

    // The control called `name` in the window's definition; std::out_of_range for others.
    HWND Control(std::string_view name) const { return controls_.Named(name); }
    const win32::PictureBox& PlateBox() const { return controls_.Picture("Image1"); }
    const win32::PictureBox& Picture(std::string_view name) const {
        return controls_.Picture(name);
    }

    // Shows the window in the middle of the work area, with the focus on the first control of
    // the Tab order.
    void Show();

    // Shows plate n in Image1. Throws when the plate is missing or cannot be decoded; the
    // previous plate then stays.
    void LoadPlate(int plateNumber) override;

    const core::TestFlow& Flow() const { return controller_->Flow(); }
    const std::string& AppId() const { return controller_->AppId(); }
    const std::string& AppTitle() const { return controller_->AppTitle(); }

  private:
    friend class win32::WindowObject<TForm1>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs the window's own work through the controller's error guard (a message may deliver
    // a click the controller raised); an error that ends it is shown and goes no further.
    void RunGuarded(const std::function<void()>& work);
    // Shows an error that ended the handling of a message. Showing it must not throw either: it
    // runs inside a window procedure.
    void ShowMessageError(const std::string& text) const;
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Runs the handler the definition names for the control's click.
    void OnCommand(int id, int code);
    // Whether option `option` has just become the selected one; a click on the selected
    // option, or the notification the system sends when an unselected option merely takes the
    // focus, is no choice.
    bool BecameSelected(const form::Control& option);
    void OnPageControl(const NMHDR& notification);
    LRESULT OnColour(HDC dc);

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string& text) override;
    void SetPanelText(int panel, const std::string& text) override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    int ItemCount(std::string_view listBox) const override;
    std::string ItemText(std::string_view listBox, int index) const override;
    void RaiseClick(std::string_view control) override;
    void Close() override;

    form::Desktop& desktop_;
    win32::PlateSource plates_;
    win32::WindowColours colours_;
    HBRUSH background_ = nullptr;
    win32::WindowFonts fonts_;
    win32::MainWindowControls controls_;
    std::unique_ptr<win32::WindowKeyboard> keyboard_;
    std::unique_ptr<form::FormController> controller_;
    // The option last counted as chosen; empty for none.
    std::string chosenOption_;
};

namespace win32 {

// Makes the program's main window Form1 on `desktop` and shows it; null when it cannot be made.
// The window lives until the program ends or the next call makes another; `desktop` outlives it.
HWND CreateMainWindow(HINSTANCE instance, form::Desktop& desktop);

}  // namespace win32
