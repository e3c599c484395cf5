#include "QtBoundary.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <exception>

#include "BuildInfo.h"

namespace {

Desktop* installedDesktop = nullptr;

// Program-raised clicks in progress, and the error one of them ended with. The error is
// carried across the signal emission instead of being thrown through Qt's frames.
int raisedClickDepth = 0;
std::exception_ptr raisedClickError;

void RunBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, QString::fromUtf8(BuildInfo::ApplicationTitle), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // Enter and Esc both dismiss the box.
    box.setDefaultButton(qobject_cast<QPushButton*>(ok));
    box.setEscapeButton(ok);
    box.exec();
}

QString MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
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
    if (message.isEmpty()) {
        return message;
    }
    // Compare the last code point, not the last UTF-16 unit.
    const QList<uint> codePoints = message.right(2).toUcs4();
    if (codePoints.last() > u'.') {
        return message + u'.';
    }
    return message;
}

void RunHandler(const std::function<void()>& handler) {
    try {
        handler();
    } catch (...) {
        if (raisedClickDepth > 0) {
            raisedClickError = std::current_exception();
            return;
        }
        CurrentDesktop().ShowError(ErrorBoxText(MessageOf(std::current_exception())));
    }
}

void RaiseClick(QAbstractButton& button) {
    ++raisedClickDepth;
    emit button.clicked(false);
    --raisedClickDepth;
    if (raisedClickError) {
        std::exception_ptr error = raisedClickError;
        raisedClickError = nullptr;
        std::rethrow_exception(error);
    }
}
