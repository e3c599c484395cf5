#pragma once

#include <windows.h>

#include <string>

#include "FormDefinition.h"

// The first of the window's Song faces (form::SongFaceNames) this system has, or the first of
// them when it has none, so that the font mapper picks its nearest match.
std::wstring SongFaceName();

// The main window's two fonts: Song at the window's height and at the large height, in
// pixels. The status bar keeps the system's own font.
class WindowFonts {
  public:
    WindowFonts();
    ~WindowFonts();
    WindowFonts(const WindowFonts&) = delete;
    WindowFonts& operator=(const WindowFonts&) = delete;

    // Null for the status bar's role: no font is set and the control keeps its own.
    HFONT For(form::FontRole role) const;

  private:
    HFONT window_;
    HFONT large_;
};
