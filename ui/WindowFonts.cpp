#include "WindowFonts.h"

#include <QStringList>

QFont SongFont(int pixelHeight) {
    QFont font;
    font.setFamilies(
        {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN")});
    font.setPixelSize(pixelHeight);
    return font;
}
