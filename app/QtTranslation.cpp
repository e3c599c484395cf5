/*
 * Looks up Qt's translation catalogue by file name in Qt's own folder and registers it; a failure
 * of either step returns false.
 */
#include "app/QtTranslation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace app {

bool InstallQtChineseTranslation(QTranslator& translator) {
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator.load(QStringLiteral("qtbase_zh_CN"), folder)) return false;
    return QCoreApplication::installTranslator(&translator);
}

}  // namespace app
