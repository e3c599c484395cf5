#pragma once

#include <windows.h>

// Wraps a STATIC label's text at `wrapWidth` with the label's font, then fits the label to the
// text: the width of its widest line (a single word longer than the wrap width keeps its own
// width) and the height of all its lines. The top-left corner stays where it is. Carriage
// returns in the text break lines, as the label draws them.
void FitLabelToWrappedText(HWND label, int wrapWidth);

// How the label's text is laid out, when measured and when drawn: left-aligned, wrapped at
// word breaks, "&" shown as itself.
inline constexpr UINT LabelTextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_NOPREFIX;
