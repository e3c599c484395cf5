#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "form/FormDefinition.h"
#include "ui/win32/Appearance.h"
#include "ui/win32/Plates.h"

// Builds the main window's controls from the window's definition with native controls.
namespace win32 {

// The controls of the main window. The windows belong to the main window; the picture boxes'
// pictures belong to this object.
struct MainWindowControls {
    // Every control by its name in the definition.
    std::map<std::string, HWND, std::less<>> Windows;
    // The pages of PageControl1, in tab order.
    std::vector<HWND> Pages;
    // The picture boxes (the plate box, the banner, the QR code) by their names.
    std::map<std::string, std::unique_ptr<PictureBox>, std::less<>> Pictures;

    // The control called `name`; std::out_of_range when the window has none.
    HWND Named(std::string_view name) const;
    // The picture box called `name`; std::out_of_range when the window has none.
    PictureBox& Picture(std::string_view name) const;
};

// Creates every control of the window's definition in `window`, in creation order (which makes
// the stacking order), with the fonts, texts, bank lines and accessible descriptions it opens
// with, and the Tab order of the definition. The pictures come separately
// (ShowDefinedPictures), since loading them can fail.
MainWindowControls BuildMainWindowControls(HWND window, const WindowFonts& fonts);

// Loads the pictures that are part of the definition (banner, QR code) into their boxes.
// Throws the resource errors.
void ShowDefinedPictures(MainWindowControls& controls);

// The window class of the native control that stands for each kind of control.
const wchar_t* WindowClassOf(form::ControlKind kind);

// The command id of a control: its place in the definition, offset past the system's ids.
int ControlId(std::string_view name);
// The control with command id `id`; null when no control has it.
const form::Control* ControlWithId(int id);

}  // namespace win32
