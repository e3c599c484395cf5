#pragma once

#include <QImage>
#include <QString>

namespace picturegen {

inline constexpr int BannerWidth = 506;
inline constexpr int BannerHeight = 81;

// The banner across the top of the window: on white, a round dot plate at the left and the
// program's title in large brown letters to its right. `titleFamily` is the font family to
// letter the title in (a bold face).
QImage PaintBanner(const QString& titleFamily);

}  // namespace picturegen
