/*
 * Draws the banner in memory: on white, a thin grey rim, a dot roundel whose warm dots form a
 * letter, and the title beside it. Letter and title share the caller's font family, and the fixed
 * seed places the dots alike on each run.
 */
#include "tools/picturegen/BannerPicture.h"

#include "tools/picturegen/DotRoundel.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace picturegen {
namespace {

const QColor TitleBrown(0x8a, 0x4b, 0x1c);
const QColor RimGrey(0xd8, 0xd8, 0xd8);
const QPointF RoundelCentre(48.0, 40.5);
const qreal RoundelRadius = 35.0;
const qreal TitleLeft = 104.0;
const std::uint32_t RoundelSeed = 20160127u;

QFont TitleFont(const QString& family) {
    QFont font(family);
    font.setPixelSize(58);
    font.setBold(true);
    return font;
}

// The roundel hides the title's initial, as a plate hides its figure.
QPainterPath RoundelFigure(const QString& family) {
    QFont font(family);
    font.setPixelSize(60);
    font.setBold(true);
    QPainterPath glyph;
    glyph.addText(0, 0, font, "Q");
    // Centring uses the outline's bounding box, not the text origin, so bearings and baseline do
    // not push the letter off the middle.
    const QRectF box = glyph.boundingRect();
    return glyph.translated(RoundelCentre - box.center());
}

void PaintRoundel(QPainter& painter, const QString& family) {
    painter.setPen(QPen(RimGrey, 1.0));
    painter.setBrush(Qt::NoBrush);
    // The rim's radius of 37 around y = 40.5 spans 3.5 to 77.5, which fits the height of 81.
    painter.drawEllipse(RoundelCentre, RoundelRadius + 2.0, RoundelRadius + 2.0);
    PaintDotRoundel(painter, RoundelCentre, RoundelRadius, RoundelFigure(family), RoundelSeed);
}

// The title sits centred on the banner's height, measured on its capital letters.
void PaintTitle(QPainter& painter, const QString& family) {
    const QFont font = TitleFont(family);
    const QFontMetricsF metrics(font);
    // With a cap height of 41 the baseline is (81 + 41) / 2 = 61, leaving 20 pixels above and
    // below the capitals.
    const qreal baseline = (BannerHeight + metrics.capHeight()) / 2.0;
    painter.setFont(font);
    painter.setPen(TitleBrown);
    painter.drawText(QPointF(TitleLeft, baseline), "Quenvoria");
}

}  // namespace

QImage PaintBanner(const QString& titleFamily) {
    QImage banner(BannerWidth, BannerHeight, QImage::Format_RGB32);
    banner.fill(Qt::white);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PaintRoundel(painter, titleFamily);
    PaintTitle(painter, titleFamily);
    return banner;
}

}  // namespace picturegen
