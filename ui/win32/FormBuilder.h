#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "FormDefinition.h"
#include "PictureBox.h"
#include "WindowFonts.h"

// The controls of the main window, built from the window's definition. The windows belong to
// the main window; the picture boxes' pictures belong to this object.
struct MainWindowControls {
    // Every control by its name in the definition.
    std::map<std::string, HWND, std::less<>> Windows;
    // The pages of PageControl1, in tab order.
    std::vector<HWND> Pages;
    std::unique_ptr<PictureBox> Image1;  // the plate box
    std::unique_ptr<PictureBox> Image2;  // the banner
    std::unique_ptr<PictureBox> Image3;  // the QR code

    // The control called `name`; std::out_of_range when the window has none.
    HWND Named(std::string_view name) const;
};

// Creates every control of the window's definition in `window`, in creation order (which makes
// the stacking order and the Tab order), with the fonts, texts and bank lines it opens with.
// The pictures come separately (ShowDefinedPictures), since loading them can fail.
MainWindowControls BuildMainWindowControls(HWND window, const WindowFonts& fonts);

// Loads the banner and the QR code into their boxes. Throws the resource errors.
void ShowDefinedPictures(MainWindowControls& controls);

// The command id of a control: its place in the definition, offset past the system's ids.
int ControlId(std::string_view name);
// The control with command id `id`; null when no control has it.
const form::Control* ControlWithId(int id);
