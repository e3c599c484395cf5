#include "tools/picturegen/IconPicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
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

QImage PaintIcon(int size) {
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / qreal(IconSize), size / qreal(IconSize));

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

QImage PaintMaskableIcon(int size) {
    // A square tile inside a circle of diameter 0.8 * size has sides of at most 0.566 * size.
    const int inner = size * 56 / 100;
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(TileGround);
    QPainter painter(&icon);
    const int offset = (size - inner) / 2;
    painter.drawImage(offset, offset, PaintIcon(inner));
    painter.end();
    return icon;
}

namespace {

// SVG path data of a path made of lines and cubic curves, as QPainterPath keeps them.
QString SvgPathData(const QPainterPath& path) {
    QString data;
    QTextStream out(&data);
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element element = path.elementAt(i);
        if (element.isMoveTo()) {
            out << "M" << element.x << " " << element.y << " ";
        } else if (element.isLineTo()) {
            out << "L" << element.x << " " << element.y << " ";
        } else if (element.isCurveTo()) {
            const QPainterPath::Element c2 = path.elementAt(i + 1);
            const QPainterPath::Element end = path.elementAt(i + 2);
            out << "C" << element.x << " " << element.y << " " << c2.x << " " << c2.y << " "
                << end.x << " " << end.y << " ";
            i += 2;
        }
    }
    out << "Z";
    return data;
}

}  // namespace

QString IconSvg() {
    // Every band is written already cut to the tile, since not every SVG renderer clips.
    const QRectF tile = TileRect();
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, TileCornerRadius, TileCornerRadius);
    const QPointF corner = tile.bottomLeft();
    const qreal cornerCut = TileCornerRadius * (std::numbers::sqrt2 - 1);
    const qreal bandWidth = (tile.width() - cornerCut) / static_cast<qreal>(IconBandColours.size());
    QString svg;
    QTextStream out(&svg);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << IconSize << "\" height=\""
        << IconSize << "\" viewBox=\"0 0 " << IconSize << " " << IconSize << "\">\n"
        << "  <path fill=\"" << TileGround.name() << "\" d=\"" << SvgPathData(tileShape)
        << "\"/>\n";
    for (std::size_t band = IconBandColours.size(); band-- > 0;) {
        const qreal radius = cornerCut + bandWidth * static_cast<qreal>(band + 1);
        QPainterPath circle;
        circle.addEllipse(corner, radius, radius);
        out << "  <path fill=\"" << IconBandColours[band].name() << "\" d=\""
            << SvgPathData(circle.intersected(tileShape)) << "\"/>\n";
    }
    out << "  <path fill=\"none\" stroke=\"#000000\" stroke-opacity=\"" << TileOutline.alphaF()
        << "\" d=\"" << SvgPathData(tileShape) << "\"/>\n"
        << "</svg>\n";
    return svg;
}

}  // namespace picturegen
