#pragma once

#include <QObject>
#include <array>

#include "ui/qt/FormBuilder.h"

class QRadioButton;

namespace qt {

// The window's keyboard, as a person expects it of a desktop dialog:
// - Enter (Return or the keypad's) presses the focused push button, as Space does;
// - the three options are one tab stop, entered on the selected option or on the first when
//   none is selected;
// - the arrow keys move to the next or previous option, wrapping at the ends, and select it;
// - when a handler disables the control that held the focus, the focus stays on the test
//   page, in the options' group box, instead of moving on to a control the user did not aim at.
class WindowKeyboard : public QObject {
  public:
    explicit WindowKeyboard(const MainWindowControls& controls);

    // To be called after every handler, with the widget that had the focus before it ran.
    void KeepFocusInPlace(QWidget* focusedBefore) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QRadioButton* Option(int index) const;
    int IndexOf(const QObject* option) const;
    void SelectNeighbour(int from, int step) const;
    void UpdateOptionTabStop() const;
    void FocusNextInChain(bool forward) const;

    QWidget* group_;  // GroupBox1, which holds the options
    std::array<QRadioButton*, 3> options_;
    QWidget* firstOfGroup_;  // the group's first control in the Tab order
};

}  // namespace qt
