#include "ui/qt/SystemDesktop.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

#include "form/ErrorGuard.h"
#include "generated/BuildInfo.h"

namespace qt {

namespace {

// Room a window manager's title bar takes beside the caption: the window icon and the
// buttons to minimise, maximise and close.
constexpr int TitleBarButtonsRoom = 160;

// A short message makes a narrow box, whose caption the window manager then cuts: keep the
// box wide enough for the whole caption in a bold title font.
void KeepCaptionWhole(QMessageBox& box) {
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int needed =
        QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + TitleBarButtonsRoom;
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        grid->addItem(new QSpacerItem(needed, 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

void RunBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButton button, QWidget* owner) {
    QMessageBox box(icon, title, text, button, owner);
    KeepCaptionWhole(box);
    QAbstractButton* only = box.button(button);
    // Enter and Esc both dismiss the box.
    box.setDefaultButton(qobject_cast<QPushButton*>(only));
    box.setEscapeButton(only);
    box.exec();
}

QString Title() {
    return QString::fromUtf8(BuildInfo::ApplicationTitle);
}

}  // namespace

void SystemDesktop::ShowMessage(const std::string& text) {
    RunBox(QMessageBox::NoIcon, Title(), ToQString(text), QMessageBox::Ok,
           QApplication::activeWindow());
}

void SystemDesktop::ShowError(const std::string& text) {
    RunBox(QMessageBox::Critical, Title(), ToQString(text), QMessageBox::Ok,
           QApplication::activeWindow());
}

void SystemDesktop::ShowStartupError(const std::string& text) {
    RunBox(QMessageBox::Critical, QString::fromUtf8(form::StartupErrorCaption), ToQString(text),
           QMessageBox::Close, nullptr);
}

void SystemDesktop::OpenAddress(const std::string& address) {
    QDesktopServices::openUrl(QUrl(ToQString(address), QUrl::StrictMode));
}

}  // namespace qt
