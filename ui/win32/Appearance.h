#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>

#include "form/FormDefinition.h"

// How the main window looks: the visual style's palette, the colours the window paints its own
// surfaces with, its Song fonts and its word-wrapped labels.
namespace win32 {

// A visual style as the program carries it: the colours the window paints with, by name.
// The text form has one colour a line, "Name=#RRGGBB"; lines starting with ";" and empty
// lines are skipped.
class StylePalette {
  public:
    // Throws std::runtime_error naming the line when a line is neither a colour nor skipped.
    static StylePalette Parse(std::string_view text);

    // The colour called `name`, or `fallback` when the style does not set it.
    COLORREF Colour(const std::string& name, COLORREF fallback) const;
    bool Has(const std::string& name) const { return colours_.count(name) != 0; }

  private:
    std::map<std::string, COLORREF> colours_;
};

// The style the program wears; null when it runs in the system's own look.
const StylePalette* ActiveStyle();
void SetActiveStyle(const StylePalette* style);

// The colours the main window paints its own surfaces with (its background, the pages, the
// group boxes, the labels and the picture boxes around their pictures): those of the active
// visual style, or the system's button-face and window-text colours without one.
struct WindowColours {
    COLORREF Face;
    COLORREF Text;
};

WindowColours CurrentWindowColours();

// Fills `area` of `dc` with the brush the top-level window of `control` hands out for static
// controls (WM_CTLCOLORSTATIC), so every surface of the window shares one background.
void FillWithWindowBackground(HWND control, HDC dc, const RECT& area);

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

// Wraps a STATIC label's text at `wrapWidth` with the label's font, then fits the label to the
// text: the width of its widest line (a single word longer than the wrap width keeps its own
// width) and the height of all its lines. The top-left corner stays where it is. Carriage
// returns in the text break lines, as the label draws them.
void FitLabelToWrappedText(HWND label, int wrapWidth);

// How the label's text is laid out, when measured and when drawn: left-aligned, wrapped at
// word breaks, "&" shown as itself.
inline constexpr UINT LabelTextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;

}  // namespace win32
