#include "QtBoundary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>

#include "BuildInfo.h"
#include "ErrorGuard.h"

namespace {

Desktop* installedDesktop = nullptr;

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

void RunBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QString::fromUtf8(BuildInfo::ApplicationTitle), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    KeepCaptionWhole(box);
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // Enter and Esc both dismiss the box.
    box.setDefaultButton(qobject_cast<QPushButton*>(ok));
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

void SystemDesktop::ShowMessage(const QString& text) {
    RunBox(QMessageBox::NoIcon, text);
}

void SystemDesktop::ShowError(const QString& text) {
    RunBox(QMessageBox::Critical, text);
}

void SystemDesktop::OpenAddress(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

Desktop& CurrentDesktop() {
    static SystemDesktop system;
    return installedDesktop != nullptr ? *installedDesktop : system;
}

Desktop* InstallDesktop(Desktop* desktop) {
    Desktop* previous = installedDesktop;
    installedDesktop = desktop;
    return previous;
}

QString ErrorBoxText(const QString& message) {
    return QString::fromStdString(form::ErrorBoxText(message.toStdString()));
}

void RunHandler(const std::function<void()>& handler) {
    form::RunHandler(handler, [](const std::string& text) {
        CurrentDesktop().ShowError(QString::fromStdString(text));
    });
}

void RaiseClick(QAbstractButton& button) {
    form::RunRaisedClick([&] { emit button.clicked(false); });
}
