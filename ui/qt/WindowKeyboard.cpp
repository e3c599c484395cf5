#include "ui/qt/WindowKeyboard.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

namespace qt {

namespace {

constexpr int OptionCount = 3;

bool IsEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// +1 for Right and Down, -1 for Left and Up, 0 for any other key.
int ArrowStep(const QKeyEvent& key) {
    switch (key.key()) {
        case Qt::Key_Right:
        case Qt::Key_Down:
            return 1;
        case Qt::Key_Left:
        case Qt::Key_Up:
            return -1;
        default:
            return 0;
    }
}

bool TakesTabFocus(const QWidget& widget) {
    return widget.isEnabled() && widget.isVisible() && (widget.focusPolicy() & Qt::TabFocus);
}

}  // namespace

WindowKeyboard::WindowKeyboard(const MainWindowControls& controls)
    : QObject(controls.Get("GroupBox1")),
      group_(controls.Get("GroupBox1")),
      options_{controls.Get<QRadioButton>("RadioButton1"),
               controls.Get<QRadioButton>("RadioButton2"),
               controls.Get<QRadioButton>("RadioButton3")},
      firstOfGroup_(controls.Get("Button_NextQ")) {
    for (QPushButton* button : group_->window()->findChildren<QPushButton*>()) {
        button->installEventFilter(this);
    }
    for (int i = 0; i < OptionCount; ++i) {
        Option(i)->installEventFilter(this);
        connect(Option(i), &QRadioButton::toggled, this, [this] { UpdateOptionTabStop(); });
    }
    group_->installEventFilter(this);
    UpdateOptionTabStop();
}

QRadioButton* WindowKeyboard::Option(int index) const {
    return options_[static_cast<size_t>(index)];
}

int WindowKeyboard::IndexOf(const QObject* option) const {
    for (int i = 0; i < OptionCount; ++i) {
        if (Option(i) == option) return i;
    }
    return -1;
}

bool WindowKeyboard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (auto* button = qobject_cast<QPushButton*>(watched); button != nullptr && IsEnter(key)) {
        if (button->isEnabled()) button->click();
        return true;
    }
    if (const int option = IndexOf(watched); option >= 0 && ArrowStep(key) != 0) {
        SelectNeighbour(option, ArrowStep(key));
        return true;
    }
    if (watched == group_ && (key.key() == Qt::Key_Tab || key.key() == Qt::Key_Backtab)) {
        FocusNextInChain(key.key() == Qt::Key_Tab);
        return true;
    }
    return false;
}

void WindowKeyboard::SelectNeighbour(int from, int step) const {
    for (int moved = 1; moved < OptionCount; ++moved) {
        QRadioButton* next = Option((from + step * moved + OptionCount) % OptionCount);
        if (next->isEnabled()) {
            next->setFocus(Qt::OtherFocusReason);
            // Selecting runs the option's handler once; an option already selected stays so.
            next->setChecked(true);
            return;
        }
    }
}

void WindowKeyboard::UpdateOptionTabStop() const {
    // Only the selected option, or the first when none is, takes the focus by Tab; the others
    // are reached with the arrows or the mouse.
    int entry = 0;
    for (int i = 0; i < OptionCount; ++i) {
        if (Option(i)->isChecked()) entry = i;
    }
    for (int i = 0; i < OptionCount; ++i) {
        Option(i)->setFocusPolicy(i == entry ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

void WindowKeyboard::FocusNextInChain(bool forward) const {
    // The group box holds the focus only after its button was disabled; Tab goes on from the
    // group's first control in the window's tab order, Shift+Tab back from before it.
    QWidget* first = firstOfGroup_;
    QWidget* widget = forward ? first : first->previousInFocusChain();
    while (!TakesTabFocus(*widget)) {
        widget = forward ? widget->nextInFocusChain() : widget->previousInFocusChain();
        if (widget == first) return;
    }
    widget->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

void WindowKeyboard::KeepFocusInPlace(QWidget* focusedBefore) const {
    if (focusedBefore == nullptr || focusedBefore->isEnabled() ||
        focusedBefore->parentWidget() != group_) {
        return;
    }
    group_->setFocus(Qt::OtherFocusReason);
}

}  // namespace qt
