/*
 * Finds a style sheet by its file name and hands its text to the application. A missing style is
 * reported through the desktop and returned as false, while an unreadable one leaves as an
 * exception.
 */
#include "app/VisualStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "form/Desktop.h"
#include "form/ErrorGuard.h"

namespace app {

namespace {

QString ReadWholeText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("Cannot load style " + path.toStdString());
    }
    return QString::fromUtf8(file.readAll());
}

}  // namespace

std::optional<QString> FindStyleSheet(const QString& name, const QString& folder) {
    // System entries are listed too, so a dangling link to a style counts as present but
    // unreadable rather than as absent.
    const QDir dir(folder);
    const auto entries = dir.entryInfoList(QDir::Files | QDir::System, QDir::Name);
    for (const QFileInfo& entry : entries) {
        // Only the last suffix is dropped, and it is not checked: "luna.qss" gives "luna" and
        // matches "Luna", while "luna.old.qss" gives "luna.old" and does not. Entries come sorted
        // by name, so the first match wins.
        if (entry.completeBaseName().compare(name, Qt::CaseInsensitive) == 0) {
            return ReadWholeText(entry.filePath());
        }
    }
    return std::nullopt;
}

bool ActivateVisualStyle(QApplication& app, const QString& name, const QString& folder,
                         form::Desktop& desktop) {
    const auto sheet = FindStyleSheet(name, folder);
    if (!sheet) {
        desktop.ShowStartupError(form::StyleNotFoundMessage(name.toStdString()));
        return false;
    }
    app.setStyleSheet(*sheet);
    return true;
}

}  // namespace app
