#pragma once

#include <QFont>

// The window's Song-style Chinese font at a character height in pixels. Where "宋体" (SimSun)
// is not installed, the Ming-style AR PL UMing stands in for it.
QFont SongFont(int pixelHeight);

inline constexpr int kDefaultFontPixels = 12;
inline constexpr int kLargeFontPixels = 16;
