#include "ui/qt/FormBuilder.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <map>
#include <span>
#include <string>
#include <utility>

#include "form/FormDefinition.h"
#include "form/ShownContent.h"
#include "resources/ResourcePaths.h"
#include "ui/qt/Plates.h"

namespace qt {

namespace {

using form::Content;
using form::Control;
using form::ControlKind;

// Page tabs look like a row of push buttons rather than folder tabs.
constexpr const char* ButtonTabsStyle =
    "QTabBar::tab { border: 1px solid palette(dark); border-radius: 2px;"
    " background: palette(button); padding: 3px 8px; margin: 2px 1px; }"
    "QTabBar::tab:selected { background: palette(midlight); border-color: palette(shadow); }";

constexpr Qt::Alignment TopLeft = Qt::AlignLeft | Qt::AlignTop;

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QRect RectOf(const form::Bounds& bounds) {
    return {bounds.Left, bounds.Top, bounds.Width, bounds.Height};
}

QListWidget* NewBankList(std::span<const std::string> lines, int width) {
    auto* list = new QListWidget;
    for (const std::string& line : lines) {
        auto* item = new QListWidgetItem(QString::fromStdString(line), list);
        item->setSizeHint(QSize(width, form::ListItemHeight));
    }
    return list;
}

// The status bar keeps the system's font, not the window's Song font: every property is marked
// as set, so nothing is inherited from the window.
QStatusBar* NewStatusBar() {
    auto* bar = new QStatusBar;
    bar->setSizeGripEnabled(false);
    QFont systemFont = QApplication::font(bar);
    systemFont.setResolveMask(QFont::AllPropertiesResolved);
    bar->setFont(systemFont);
    auto* progress = new QLabel(bar);
    progress->setObjectName("StatusPanel0");
    progress->setFixedWidth(form::ProgressPanelWidth);
    bar->addWidget(progress, 0);
    auto* count = new QLabel(bar);
    count->setObjectName("StatusPanel1");
    bar->addWidget(count, 1);
    return bar;
}

// Pictures on pages that are not on show when the window opens are decoded when first shown.
QLabel* NewPicture(Content shows) {
    auto* picture = new QLabel;
    picture->setAlignment(TopLeft);
    if (shows == Content::BannerPicture) {
        picture->setPixmap(QPixmap(ResourcePaths::Banner));
    } else if (shows == Content::QrCodePicture) {
        RunOnFirstShow(*picture, [picture] { picture->setPixmap(QPixmap(ResourcePaths::QrCode)); });
    }
    return picture;
}

QString LabelText(Content shows) {
    // The label shows the text's carriage returns as line breaks.
    return QString::fromStdString(form::ContentShown(shows).Text).replace(u'\r', u'\n');
}

class Builder {
  public:
    explicit Builder(QWidget& window) { widgets_[form::WindowName] = &window; }

    void Build(const Control& control) {
        QWidget* parent = widgets_.at(control.Parent);
        QWidget* widget = Create(control);
        widget->setObjectName(control.Name);
        Place(control, *widget, *parent);
        if (control.Font == form::FontRole::Window)
            widget->setFont(SongFont(form::WindowFontPixels));
        if (control.Font == form::FontRole::Large) widget->setFont(SongFont(form::LargeFontPixels));
        if (*control.AccessibleName != '\0')
            widget->setAccessibleName(Utf8(control.AccessibleName));
        if (*control.AccessibleDescription != '\0')
            widget->setAccessibleDescription(Utf8(control.AccessibleDescription));
        if (!control.Enabled) widget->setEnabled(false);
        if (!control.Visible) widget->setVisible(false);
        widgets_[control.Name] = widget;
    }

    // Every control by name; the window itself is left out.
    std::map<std::string, QWidget*, std::less<>> Controls() const {
        auto controls = widgets_;
        controls.erase(form::WindowName);
        return controls;
    }

  private:
    static QWidget* Create(const Control& control) {
        const QString caption = Utf8(control.Caption);
        switch (control.Kind) {
            case ControlKind::Picture:
                return NewPicture(control.Shows);
            case ControlKind::StatusBar:
                return NewStatusBar();
            case ControlKind::PushButton:
                return new QPushButton(caption);
            case ControlKind::Edit:
                return new QLineEdit(
                    QString::fromStdString(form::ContentShown(control.Shows).Text));
            case ControlKind::PageControl: {
                auto* pages = new QTabWidget;
                pages->tabBar()->setStyleSheet(ButtonTabsStyle);
                return pages;
            }
            case ControlKind::Page:
                return new QWidget;
            case ControlKind::GroupBox:
                return new QGroupBox(caption);
            case ControlKind::PlateBox:
                return new PlateView;
            case ControlKind::RadioButton:
                return new QRadioButton(caption);
            case ControlKind::Label: {
                auto* label = new QLabel;
                label->setTextFormat(Qt::PlainText);
                label->setText(LabelText(control.Shows));
                return label;
            }
            case ControlKind::ListBox:
                return NewBankList(form::ContentShown(control.Shows).Lines, control.Place.Width);
        }
        return new QWidget;
    }

    static void Place(const Control& control, QWidget& widget, QWidget& parent) {
        if (control.Kind == ControlKind::Page) {
            static_cast<QTabWidget&>(parent).addTab(&widget, Utf8(control.Caption));
            return;
        }
        if (control.Docking == form::Dock::Fill) {
            // Fills its page, whatever size the page control gives the page.
            auto* layout = new QVBoxLayout(&parent);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(&widget);
            return;
        }
        widget.setParent(&parent);
        widget.setGeometry(RectOf(control.Place));
        if (control.Kind == ControlKind::Label) {
            FitLabelToWrappedTextWhenShown(static_cast<QLabel&>(widget), control.Place.Width);
        }
    }

    std::map<std::string, QWidget*, std::less<>> widgets_;
};

void SetTabOrder(const MainWindowControls& built) {
    QWidget* previous = nullptr;
    for (const Control* control : form::TabOrder()) {
        QWidget* next = built.Get(control->Name);
        if (previous != nullptr) QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

// Watches its widget's events until the first show, runs the action, then removes itself.
class FirstShowWatcher : public QObject {
  public:
    FirstShowWatcher(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            deleteLater();
            action_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

}  // namespace

MainWindowControls BuildMainWindowControls(QWidget& window) {
    Builder builder(window);
    for (const Control& control : form::Controls()) {
        builder.Build(control);
    }
    MainWindowControls controls{builder.Controls()};
    auto* statusBar = controls.Get<QStatusBar>("StatusBar1");
    controls.ProgressPanel = statusBar->findChild<QLabel*>("StatusPanel0");
    controls.CountPanel = statusBar->findChild<QLabel*>("StatusPanel1");
    controls.Get<QTabWidget>("PageControl1")->setCurrentIndex(0);
    SetTabOrder(controls);
    return controls;
}

QFont SongFont(int pixelHeight) {
    QFont font;
    QStringList faces;
    for (const char* face : form::SongFaceNames) faces.append(Utf8(face));
    font.setFamilies(faces);
    font.setPixelSize(pixelHeight);
    return font;
}

void RunOnFirstShow(QWidget& widget, std::function<void()> action) {
    new FirstShowWatcher(widget, std::move(action));
}

void FitLabelToWrappedText(QLabel& label, int wrapWidth) {
    const int flags = TopLeft | Qt::TextWordWrap;
    const QRect text = QFontMetrics(label.font())
                           .boundingRect(QRect(0, 0, wrapWidth, 100000), flags, label.text());
    label.setAlignment(TopLeft);
    label.setWordWrap(true);
    label.setGeometry(label.x(), label.y(), text.width(), text.height());
}

void FitLabelToWrappedTextWhenShown(QLabel& label, int wrapWidth) {
    label.setAlignment(TopLeft);
    label.setWordWrap(true);
    RunOnFirstShow(label, [&label, wrapWidth] { FitLabelToWrappedText(label, wrapWidth); });
}

}  // namespace qt
