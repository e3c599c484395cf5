/*
 * Registers a font file with Qt and returns the first family it provides.
 */
#include "tools/common/FontLoading.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace tools {

QString LoadFontFamily(const QString& fontFile) {
    const int id = QFontDatabase::addApplicationFont(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    // A failed load gives id -1, which yields an empty list, so this test catches it too.
    if (families.isEmpty())
        throw std::runtime_error("cannot load the font " + fontFile.toStdString());
    return families.first();
}

}  // namespace tools
