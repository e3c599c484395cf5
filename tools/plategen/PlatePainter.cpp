/*
 * Paints a plate's dots onto a plain background with Qt and returns the pixels as an RgbImage.
 * Colours are drawn from the caller's generator as the dots are painted, so the order of the dots
 * decides which colour each one gets.
 */
#include "tools/plategen/PlatePainter.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <cmath>

#include "tools/common/ImageConversion.h"

namespace plategen {

namespace {

int ToByte(double unit) {
    // Rounds to nearest, so 0.5 becomes 127.5 and then 128; input must lie in 0..1 to give a byte.
    return static_cast<int>(std::lround(unit * 255.0));
}

}  // namespace

tools::RgbImage PaintPlate(int width, int height, const std::vector<tools::Dot>& dots,
                           const DotPalette& palette, tools::SeededRandom& random) {
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(QColor(238, 234, 224));
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    // An outline would make the dots wider than their radius.
    painter.setPen(Qt::NoPen);
    for (const tools::Dot& dot : dots) {
        const Vec3 srgb = palette.DrawDotColour(dot, random);
        painter.setBrush(QColor(ToByte(srgb[0]), ToByte(srgb[1]), ToByte(srgb[2])));
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
    }
    // Finishes all painting before the canvas is read.
    painter.end();
    return tools::ToRgbImage(canvas);
}

}  // namespace plategen
