#pragma once

class QLabel;

// Wraps the label's text at `wrapWidth`, then fits the label to the text: the width of its
// widest line (a single word longer than the wrap width keeps its own width) and the height
// of all its lines. The top-left corner stays where it is.
void FitLabelToWrappedText(QLabel& label, int wrapWidth);

// The same, done when the label is first shown rather than now. Measuring a long text loads
// every glyph it uses from the font file, which costs start-up time and memory for labels on
// pages the user may never open. Word wrap and alignment are set at once.
void FitLabelToWrappedTextWhenShown(QLabel& label, int wrapWidth);
