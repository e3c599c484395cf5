#include "IconPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <numbers>

namespace picturegen {
namespace {

const qreal TileInset = 4.0;
const qreal TileCornerRadius = 22.0;
const QColor TileGround(0xfb, 0xf8, 0xf2);
const QColor TileOutline(0, 0, 0, 40);

QRectF TileRect() {
    return QRectF(TileInset, TileInset, IconSize - 2 * TileInset, IconSize - 2 * TileInset);
}

// Outermost band first, each inner one painted over it, so every band is a ring. The tile's
// rounded corner cuts into the innermost band, so the bands start where that rounding ends
// and the violet one stays as wide as the others.
void PaintBands(QPainter& painter, const QRectF& tile) {
    const QPointF corner = tile.bottomLeft();
    const qreal cornerCut = TileCornerRadius * (std::numbers::sqrt2 - 1);
    const qreal bandWidth = (tile.width() - cornerCut) / static_cast<qreal>(IconBandColours.size());
    painter.setPen(Qt::NoPen);
    for (std::size_t band = IconBandColours.size(); band-- > 0;) {
        const qreal radius = cornerCut + bandWidth * static_cast<qreal>(band + 1);
        painter.setBrush(IconBandColours[band]);
        painter.drawEllipse(corner, radius, radius);
    }
}

}  // namespace

QImage PaintIcon() {
    QImage icon(IconSize, IconSize, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF tile = TileRect();
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, TileCornerRadius, TileCornerRadius);
    painter.fillPath(tileShape, TileGround);
    painter.save();
    painter.setClipPath(tileShape);
    PaintBands(painter, tile);
    painter.restore();
    painter.strokePath(tileShape, QPen(TileOutline, 1.0));
    painter.end();
    return icon.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace picturegen
