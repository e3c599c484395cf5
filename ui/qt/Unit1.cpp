#include "ui/qt/Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "form/FormDefinition.h"
#include "resources/ResourcePaths.h"
#include "ui/qt/SystemDesktop.h"

using namespace qt;

namespace {

// Title bar with system menu, minimise and close; no maximise, and a fixed size.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

}  // namespace

TForm1::TForm1(form::Desktop& desktop, QWidget* parent)
    : TForm1(desktop, ResourcePaths::PlateRoot, parent) {}

TForm1::TForm1(form::Desktop& desktop, const QString& plateRoot, QWidget* parent)
    : QWidget(parent, WindowFlags), plates_(plateRoot) {
    setObjectName(form::WindowName);
    setFont(SongFont(form::WindowFontPixels));
    setFixedSize(form::ClientWidth, form::ClientHeight);
    setWindowIcon(QIcon(ResourcePaths::Icon));
    controls_ = BuildMainWindowControls(*this);
    form::FormView& view = *this;
    controller_ = std::make_unique<form::FormController>(view, desktop);
    keyboard_ = std::make_unique<WindowKeyboard>(controls_);
    ConnectEvents();
    PlaceOnScreen();
    controller_->Run(form::WindowOnCreate);
}

TForm1::~TForm1() = default;

void TForm1::ConnectEvents() {
    for (const form::Control& control : form::Controls()) {
        const char* handler = control.OnClick;
        if (*handler == '\0') continue;
        if (control.Kind == form::ControlKind::RadioButton) {
            // An option runs its handler when it becomes selected, by mouse or keyboard;
            // unselecting (toggled to false) is no choice.
            connect(controls_.Get<QRadioButton>(control.Name), &QRadioButton::toggled, this,
                    [this, handler](bool selected) {
                        if (selected) RunWindowHandler(handler);
                    });
        } else {
            connect(controls_.Get<QAbstractButton>(control.Name), &QAbstractButton::clicked, this,
                    [this, handler] { RunWindowHandler(handler); });
        }
    }
}

void TForm1::RunWindowHandler(const char* handler) {
    QWidget* focused = QApplication::focusWidget();
    controller_->Run(handler);
    keyboard_->KeepFocusInPlace(focused);
}

void TForm1::PlaceOnScreen() {
    const QScreen* screen = QApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect placed = frameGeometry();
    placed.moveCenter(area.center());
    // A frame larger than the screen (at a large scale factor) keeps its title bar on screen.
    placed.moveTop(std::max(placed.top(), area.top()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    move(placed.topLeft());
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        PlaceOnScreen();
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window only after it is shown; once the frame's size is
    // known, the whole frame is centred, once.
    if (shown_ && !centredWithFrame_ && frameGeometry().size() != size()) {
        centredWithFrame_ = true;
        PlaceOnScreen();
    }
}

void TForm1::LoadPlate(int plateNumber) {
    auto* box = controls_.Get<PlateView>("Image1");
    box->SetPicture(plates_.Load(plateNumber));
    // Tells a screen reader which plate is on show.
    box->setAccessibleDescription(ToQString(form::PlateAccessibleDescription(plateNumber)));
}

std::string TForm1::Text(std::string_view control) const {
    if (control == form::WindowName) return ToStdString(windowTitle());
    QWidget* widget = controls_.Get(control);
    if (auto* edit = qobject_cast<QLineEdit*>(widget)) return ToStdString(edit->text());
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return ToStdString(button->text());
    auto* pages = controls_.Get<QTabWidget>("PageControl1");
    return ToStdString(pages->tabText(pages->indexOf(widget)));
}

void TForm1::SetText(std::string_view control, const std::string& text) {
    if (control == form::WindowName) {
        setWindowTitle(ToQString(text));
        return;
    }
    QWidget* widget = controls_.Get(control);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(ToQString(text));
    } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
        edit->setText(ToQString(text));
    } else {
        auto* pages = controls_.Get<QTabWidget>("PageControl1");
        pages->setTabText(pages->indexOf(widget), ToQString(text));
    }
}

void TForm1::SetPanelText(int panel, const std::string& text) {
    (panel == 0 ? controls_.ProgressPanel : controls_.CountPanel)->setText(ToQString(text));
}

void TForm1::SetChecked(std::string_view control, bool checked) {
    // With exclusivity on, Qt refuses to uncheck the checked button of a group. Unchecking
    // emits toggled(false), which is no choice.
    auto* option = controls_.Get<QRadioButton>(control);
    option->setAutoExclusive(false);
    option->setChecked(checked);
    option->setAutoExclusive(true);
}

void TForm1::SetEnabled(std::string_view control, bool enabled) {
    controls_.Get(control)->setEnabled(enabled);
}

int TForm1::ItemCount(std::string_view listBox) const {
    return controls_.Get<QListWidget>(listBox)->count();
}

std::string TForm1::ItemText(std::string_view listBox, int index) const {
    return ToStdString(controls_.Get<QListWidget>(listBox)->item(index)->text());
}

void TForm1::RaiseClick(std::string_view control) {
    emit controls_.Get<QAbstractButton>(control)->clicked(false);
}

void TForm1::Close() {
    close();
}
