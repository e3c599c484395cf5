#pragma once

class QLabel;

// Wraps the label's text at `wrapWidth`, then fits the label to the text: the width of its
// widest line (a single word longer than the wrap width keeps its own width) and the height
// of all its lines. The top-left corner stays where it is.
void FitLabelToWrappedText(QLabel& label, int wrapWidth);
