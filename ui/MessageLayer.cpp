/*
 * Sends modal messages to the installed MessageLayer, or to a static message-box layer when none
 * is installed. The installed pointer is borrowed and not deleted here, so the layer must live
 * until it is replaced.
 */
#include "MessageLayer.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace {

MessageLayer* installedLayer = nullptr;

QWidget* BoxOwner() {
    // Null when no window of the application is active; the box then has no parent.
    return QApplication::activeWindow();
}

void RunBox(QMessageBox::Icon icon, const QString& text) {
    QMessageBox box(icon, kMessageCaption, text, QMessageBox::Ok, BoxOwner());
    QAbstractButton* ok = box.button(QMessageBox::Ok);
    // Enter and Esc both dismiss the box.
    box.setDefaultButton(qobject_cast<QPushButton*>(ok));
    box.setEscapeButton(ok);
    box.exec();
}

}  // namespace

void MessageBoxLayer::ShowModalMessage(const QString& text) {
    RunBox(QMessageBox::NoIcon, text);
}

void MessageBoxLayer::ShowError(const QString& text) {
    RunBox(QMessageBox::Critical, text);
}

MessageLayer& Messages() {
    static MessageBoxLayer boxes;
    return installedLayer != nullptr ? *installedLayer : boxes;
}

MessageLayer* InstallMessageLayer(MessageLayer* layer) {
    MessageLayer* previous = installedLayer;
    installedLayer = layer;
    return previous;
}

QString ErrorBoxText(const QString& message) {
    if (message.isEmpty()) {
        return message;
    }
    // Compare the last code point, not the last UTF-16 unit.
    const QList<uint> codePoints = message.right(2).toUcs4();
    // Two UTF-16 units suffice for a surrogate pair. "Done" gains a stop because e (0x65) is above
    // "." (0x2E); "Done!" does not, as "!" is 0x21.
    if (codePoints.last() > u'.') {
        return message + u'.';
    }
    return message;
}
