#pragma once

#include <QFont>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

class QLabel;
class QWidget;

// The controls of the main window, as the window's definition names them. All are owned by the
// window.
struct MainWindowControls {
    std::map<std::string, QWidget*, std::less<>> Widgets;
    QLabel* ProgressPanel = nullptr;  // panel 0 of StatusBar1
    QLabel* CountPanel = nullptr;     // panel 1 of StatusBar1

    // The control called `name`, as a `Widget`; std::out_of_range when the window has none.
    template <typename Widget = QWidget>
    Widget* Get(std::string_view name) const {
        const auto found = Widgets.find(name);
        if (found == Widgets.end()) {
            throw std::out_of_range("The window has no control " + std::string(name));
        }
        return static_cast<Widget*>(found->second);
    }
};

// Creates every control of the window's definition on `form`, in its creation order, with the
// texts, pictures and bank lines it opens with, and sets the keyboard tab order.
MainWindowControls BuildMainWindowControls(QWidget& form);

// The window's Song-style Chinese font at a character height in pixels. Where "宋体" (SimSun)
// is not installed, the Ming-style AR PL UMing stands in for it.
QFont SongFont(int pixelHeight);

// Runs `action` once, when `widget` is first shown (before it is painted), and never again.
// Work for controls on pages the user may never open waits until it is needed, so it costs
// nothing at start-up.
void RunOnFirstShow(QWidget& widget, std::function<void()> action);

// Wraps the label's text at `wrapWidth`, then fits the label to the text: the width of its
// widest line (a single word longer than the wrap width keeps its own width) and the height
// of all its lines. The top-left corner stays where it is.
void FitLabelToWrappedText(QLabel& label, int wrapWidth);

// The same, done when the label is first shown rather than now. Measuring a long text loads
// every glyph it uses from the font file, which costs start-up time and memory for labels on
// pages the user may never open. Word wrap and alignment are set at once.
void FitLabelToWrappedTextWhenShown(QLabel& label, int wrapWidth);
