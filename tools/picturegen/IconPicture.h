#pragma once

#include <QColor>
#include <QImage>
#include <array>

namespace picturegen {

inline constexpr int IconSize = 128;

// The rainbow bands of the icon, from the lower-left corner outwards.
inline const std::array<QColor, 6> IconBandColours{
    QColor(0x8e, 0x44, 0xad),  // violet
    QColor(0x2f, 0x80, 0xed),  // blue
    QColor(0x27, 0xae, 0x60),  // green
    QColor(0xf7, 0xd0, 0x38),  // yellow
    QColor(0xf2, 0x8c, 0x28),  // orange
    QColor(0xe0, 0x3c, 0x31),  // red
};

// The program's icon, `size` pixels square with straight (not premultiplied) alpha: a
// rounded square tile with concentric quarter-circle bands spreading from its lower-left
// corner; outside the tile it is transparent. Drawn at IconSize and scaled as a whole, so
// every size shows the same picture.
QImage PaintIcon(int size = IconSize);

// The icon for a home screen that cuts it to a shape of its own (a web app's maskable icon):
// `size` pixels square, opaque in the tile's ground colour, with the icon in the middle
// small enough to stay whole inside the central circle of 80 % of the width that every
// shape keeps.
QImage PaintMaskableIcon(int size);

// The same picture as a scalable SVG document of IconSize units square.
QString IconSvg();

}  // namespace picturegen
