#pragma once

#include <QFont>
#include <functional>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStatusBar;
class QTabWidget;
class QWidget;
class PlateBox;

// The controls of the main window, named as the window's definition names them. All are owned
// by the window.
struct MainWindowControls {
    QLabel* Image2 = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* ProgressPanel = nullptr;  // panel 0 of StatusBar1
    QLabel* CountPanel = nullptr;     // panel 1 of StatusBar1
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit_SoftVer = nullptr;
    QPushButton* Button2 = nullptr;
    QTabWidget* PageControl1 = nullptr;

    QWidget* TabSheet1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    PlateBox* Image1 = nullptr;
    QPushButton* Button_NextQ = nullptr;
    QRadioButton* RadioButton1 = nullptr;
    QRadioButton* RadioButton2 = nullptr;
    QRadioButton* RadioButton3 = nullptr;
    QPushButton* Button_result = nullptr;
    QPushButton* Button_RQ = nullptr;
    QPushButton* Button_LoadPic = nullptr;

    QWidget* TabSheet4 = nullptr;
    QGroupBox* GroupBox3 = nullptr;
    QLabel* Image3 = nullptr;

    QWidget* TabSheet3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* Label2 = nullptr;

    QWidget* TabSheet2 = nullptr;
    QLabel* Label1 = nullptr;
    QListWidget* ListBox_Q = nullptr;
    QListWidget* ListBox_R = nullptr;

    QPushButton* Button3 = nullptr;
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
