#include "tests/ui/qt/QtWindowDriver.h"

#include <optional>
#include <utility>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <stdexcept>

#include "tests/support/window/MainWindowSuite.h"
#include "tests/ui/qt/FixturePlates.h"
#include "ui/qt/Plates.h"

namespace qt {

using window_suite::Picture;

namespace {

form::Bounds BoundsOf(const QRect& rect) {
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

// Flattens an image row by row, so pixel (x, y) lands at index y * width + x. Converting to one
// format first makes pictures from different sources comparable.
Picture PictureOf(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Picture picture{rgb.width(), rgb.height(), {}};
    picture.Pixels.reserve(static_cast<std::size_t>(rgb.width()) *
                           static_cast<std::size_t>(rgb.height()));
    for (int y = 0; y < rgb.height(); ++y) {
        // Format_RGB32 pixels carry 0xFF in the top byte; the mask drops it and leaves 0xRRGGBB,
        // so 0xFF102030 is stored as 0x102030.
        for (int x = 0; x < rgb.width(); ++x) picture.Pixels.push_back(rgb.pixel(x, y) & 0xFFFFFF);
    }
    return picture;
}

// The Qt class that stands for each kind of control of the window's definition.
constexpr std::pair<form::ControlKind, const char*> QtClasses[] = {
    {form::ControlKind::Picture, "QLabel"},
    {form::ControlKind::StatusBar, "QStatusBar"},
    {form::ControlKind::PushButton, "QPushButton"},
    {form::ControlKind::Edit, "QLineEdit"},
    {form::ControlKind::PageControl, "QTabWidget"},
    {form::ControlKind::Page, "QWidget"},
    {form::ControlKind::GroupBox, "QGroupBox"},
    {form::ControlKind::PlateBox, "qt::PlateView"},
    {form::ControlKind::RadioButton, "QRadioButton"},
    {form::ControlKind::Label, "QLabel"},
    {form::ControlKind::ListBox, "QListWidget"},
};

// The window's own plates, or stand-ins with the faults asked for.
std::unique_ptr<TForm1> MakeForm(const window_suite::PlateFaults& faults, form::Desktop& desktop,
                                 std::optional<FixturePlates>& plates) {
    // Plate number 0 means no fault of that kind. Without faults no folder is made, and the form
    // uses its default plates.
    if (faults.Missing == 0 && faults.Damaged == 0) return std::make_unique<TForm1>(desktop);
    plates.emplace();
    // The faults go in before the form is made, so it cannot read an intact plate first. Removal
    // precedes damage: if both name the same plate, Damage creates the file again and the plate
    // ends up damaged, not missing.
    if (faults.Missing != 0)
        QFile::remove(plates->Root() + "JPGIMAGE_" + QString::number(faults.Missing));
    if (faults.Damaged != 0) plates->Damage(faults.Damaged);
    return std::make_unique<TForm1>(desktop, plates->Root(), nullptr);
}

// The Qt window, driven offscreen with the mouse and keyboard events of QTest.
class QtWindowDriver final : public window_suite::WindowDriver {
  public:
    // MakeForm fills plates_ while form_ is being initialised, which works only because plates_ is
    // declared first and so already exists.
    QtWindowDriver(const window_suite::PlateFaults& faults, form::Desktop& desktop)
        : form_(MakeForm(faults, desktop, plates_)) {
        form_->show();
        // Showing a window is asynchronous; without this wait, mouse events and visibility checks
        // could run before it is on screen.
        if (!QTest::qWaitForWindowExposed(form_.get())) {
            throw std::runtime_error("the window was never exposed");
        }
    }

    TForm1& Form() const { return *form_; }

    const core::TestFlow& Flow() const override { return form_->Flow(); }
    std::string AppId() const override { return form_->AppId().toStdString(); }
    std::string AppTitle() const override { return form_->AppTitle().toStdString(); }
    void LoadPlate(int plateNumber) override { form_->LoadPlate(plateNumber); }
    bool IsEnabled(const char* name) const override { return Find(name)->isEnabled(); }
    // isHidden reports only a control's own hidden state, while isVisible below also needs its
    // ancestors shown. A control on a page that is not current can thus be set visible without
    // being on show.
    bool IsSetVisible(const char* name) const override { return !Find(name)->isHidden(); }
    bool IsOnShow(const char* name) const override { return Find(name)->isVisible(); }
    // The constructor has shown the window, so an invisible one counts as closed.
    bool IsClosed() const override { return !form_->isVisible(); }
    // The window's keyboard lets Tab enter the options on one and the arrow keys move among
    // them (ui/qt/WindowKeyboard).
    bool TabStopsOnEveryOption() const override { return false; }
    char LabelLineBreak() const override { return '\n'; }
    bool DescribesToScreenReaders() const override { return true; }

    // A failed ASSERT records the failure and returns at once, so no click is sent to a control
    // that a user could not press.
    void Click(const char* name) override {
        QWidget* control = Find(name);
        ASSERT_TRUE(control->isVisible()) << name << " is not on show";
        ASSERT_TRUE(control->isEnabled()) << name << " is disabled";
        // A radio button reacts only on its indicator and caption, at its left.
        const QPoint point = qobject_cast<QRadioButton*>(control) != nullptr
                                 ? QPoint(6, control->height() / 2)
                                 : control->rect().center();
        QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, point);
    }

    // The tab bar has no entry of its own among the named controls, so it is reached through the
    // page control and clicked in the middle of the tab's rectangle.
    void ClickTab(int index) override {
        QTabBar* tabs = static_cast<QTabWidget*>(Find("PageControl1"))->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
    }

    // Sets the text directly instead of typing it, so textChanged is emitted but textEdited is
    // not.
    void SetText(const char* name, const std::string& text) override {
        static_cast<QLineEdit*>(Find(name))->setText(QString::fromStdString(text));
    }

    void SetEnabled(const char* name, bool enabled) override { Find(name)->setEnabled(enabled); }

    // Tries the widget types in turn, since Qt has no common text accessor. QAbstractButton covers
    // both push and radio buttons; a control of no listed type throws instead of returning an
    // empty text.
    std::string Text(const char* name) const override {
        const QWidget* control = Find(name);
        if (control == form_.get()) return form_->windowTitle().toStdString();
        if (auto* button = qobject_cast<const QAbstractButton*>(control)) {
            return button->text().toStdString();
        }
        if (auto* box = qobject_cast<const QGroupBox*>(control)) return box->title().toStdString();
        if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text().toStdString();
        if (auto* label = qobject_cast<const QLabel*>(control)) return label->text().toStdString();
        throw std::invalid_argument(std::string(name) + " shows no text");
    }

    bool IsChecked(const char* name) const override {
        return static_cast<QAbstractButton*>(Find(name))->isChecked();
    }

    std::string PanelText(int panel) const override {
        return static_cast<QLabel*>(Find(panel == 0 ? "StatusPanel0" : "StatusPanel1"))
            ->text()
            .toStdString();
    }

    int PageCount() const override {
        return static_cast<QTabWidget*>(Find("PageControl1"))->count();
    }

    int CurrentPage() const override {
        return static_cast<QTabWidget*>(Find("PageControl1"))->currentIndex();
    }

    std::string PageCaption(int index) const override {
        return static_cast<QTabWidget*>(Find("PageControl1"))->tabText(index).toStdString();
    }

    std::vector<std::string> Items(const char* listBox) const override {
        const auto* list = static_cast<QListWidget*>(Find(listBox));
        std::vector<std::string> items;
        for (int i = 0; i < list->count(); ++i)
            items.push_back(list->item(i)->text().toStdString());
        return items;
    }

    int ItemHeight(const char* listBox, int index) const override {
        // This is the size hint stored on the item, not the painted row height; an item with no
        // hint set gives -1.
        return static_cast<QListWidget*>(Find(listBox))->item(index)->sizeHint().height();
    }

    // Returns the picture the control holds, whatever part of it is painted; Shown below renders
    // the widget itself instead.
    Picture HeldPicture(const char* name) const override {
        const QWidget* control = Find(name);
        if (auto* plate = qobject_cast<const qt::PlateView*>(control)) {
            return PictureOf(plate->Picture());
        }
        return PictureOf(static_cast<const QLabel*>(control)->pixmap().toImage());
    }

    window_suite::Point PlateOffset() const override {
        const QPoint offset = static_cast<qt::PlateView*>(Find("Image1"))->PictureOffset();
        return {offset.x(), offset.y()};
    }

    Picture Shown(const char* name) const override {
        return PictureOf(Find(name)->grab().toImage());
    }

    std::string ClassName(const char* name) const override {
        return Find(name)->metaObject()->className();
    }

    // Searches by kind, since several kinds may share a class, as Picture and Label share QLabel.
    // A kind outside the table gives an empty string.
    std::string ClassOf(form::ControlKind kind) const override {
        for (const auto& [defined, className] : QtClasses) {
            if (defined == kind) return className;
        }
        return "";
    }

    std::string ParentName(const char* name) const override {
        return Find(name)->parentWidget()->objectName().toStdString();
    }

    // Relative to the parent widget, or to the screen for the window itself; ClientArea below
    // starts at (0, 0).
    form::Bounds Place(const char* name) const override { return BoundsOf(Find(name)->geometry()); }

    form::Bounds ClientArea(const char* name) const override {
        return BoundsOf(Find(name)->rect());
    }

    std::vector<std::string> Children(const char* parent) const override {
        std::vector<std::string> names;
        for (const QObject* child : Find(parent)->children()) {
            // Skips child objects that are not widgets, such as layouts, and unnamed widgets. Only
            // direct children are visited.
            if (child->isWidgetType() && !child->objectName().isEmpty()) {
                names.push_back(child->objectName().toStdString());
            }
        }
        return names;
    }

    // The window is activated first because focusWidget returns a widget only while the
    // application has an active window. The key goes to whichever widget really took the focus:
    // for the page control that is its tab bar, which FocusedControlName maps back to the page
    // control's name. The call leaves the focus moved.
    std::string NextByTab(const char* name) override {
        form_->activateWindow();
        QApplication::setActiveWindow(form_.get());
        Find(name)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        return FocusedControlName();
    }

    form::Bounds Frame() const override { return BoundsOf(form_->frameGeometry()); }

    form::Bounds WorkArea() const override {
        return BoundsOf(form_->screen()->availableGeometry());
    }

    // A window of fixed size has equal minimum and maximum sizes.
    bool IsResizable() const override { return form_->minimumSize() != form_->maximumSize(); }

    bool HasMinimiseButton() const override {
        return form_->windowFlags().testFlag(Qt::WindowMinimizeButtonHint);
    }

    bool HasMaximiseButton() const override {
        return form_->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    }

    bool HasSystemMenu() const override {
        const Qt::WindowFlags flags = form_->windowFlags();
        return flags.testFlag(Qt::WindowSystemMenuHint) &&
               flags.testFlag(Qt::WindowCloseButtonHint);
    }

    window_suite::FontUsed FontOf(const char* name) const override {
        const QFont font = Find(name)->font();
        // The family is the one Qt actually resolved, which may be a substitute, while the size is
        // the one requested: pixelSize is -1 for a font set in points.
        return {QFontInfo(font).family().toStdString(), font.pixelSize()};
    }

    // Measures the text as a single line in the label's font, regardless of the label's width or
    // wrapping.
    int TextWidth(const char* name) const override {
        const auto* label = static_cast<QLabel*>(Find(name));
        return label->fontMetrics().horizontalAdvance(label->text());
    }

    int LineHeight(const char* name) const override { return Find(name)->fontMetrics().height(); }

    // Line spacing is the font height plus its leading, so it can differ from LineHeight.
    int LineSpacing(const char* name) const override {
        return Find(name)->fontMetrics().lineSpacing();
    }

    std::string AccessibleName(const char* name) const override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(name));
        return accessible != nullptr ? accessible->text(QAccessible::Name).toStdString() : "";
    }

    std::string AccessibleDescription(const char* name) const override {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(Find(name));
        return accessible != nullptr ? accessible->text(QAccessible::Description).toStdString()
                                     : "";
    }

  private:
    // The control called `name`, the window itself for form::WindowName; throws for others.
    QWidget* Find(const char* name) const {
        // findChild searches only descendants, so the window must be matched before it. The
        // std::string makes this a comparison of characters, not of pointers.
        if (name == std::string(form::WindowName)) return form_.get();
        auto* widget = form_->findChild<QWidget*>(name);
        if (widget == nullptr) throw std::out_of_range(std::string("no control ") + name);
        return widget;
    }

    // Stand-in plates, when the window is made with faults.
    std::optional<FixturePlates> plates_;
    // Declared after plates_ so that it is destroyed first: the window is gone before its plate
    // folder is deleted.
    std::unique_ptr<TForm1> form_;
};

}  // namespace

std::string FocusedControlName() {
    QWidget* focused = QApplication::focusWidget();
    if (focused == nullptr) return "(none)";
    if (qobject_cast<QTabBar*>(focused) != nullptr) {
        return focused->parentWidget()->objectName().toStdString();
    }
    return focused->objectName().toStdString();
}

std::unique_ptr<window_suite::WindowDriver> OpenQtWindow(const window_suite::PlateFaults& faults,
                                                         form::Desktop& desktop) {
    return std::make_unique<QtWindowDriver>(faults, desktop);
}

// The reference cast throws std::bad_cast if the driver is not a QtWindowDriver. The returned form
// belongs to the driver and lives only as long as it does.
TForm1& FormOf(window_suite::WindowDriver& driver) {
    return dynamic_cast<QtWindowDriver&>(driver).Form();
}

}  // namespace qt

INSTANTIATE_MAIN_WINDOW_SUITE(Qt, qt::OpenQtWindow)
