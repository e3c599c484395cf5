#include "ContactSheet.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ImageConversion.h"
#include "PlateSizes.h"
#include "ShownPart.h"

namespace {

constexpr int LabelHeight = 16;

int ToByte(double unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

// The part of the plate that the box shows, as the observer sees it.
QImage ShownAsSeenBy(const RgbImage& plate, const PixelObserver& observer) {
    const VisibleArea shown = VisibleAreaOf(plate.width, plate.height);
    const int left = static_cast<int>(shown.left);
    const int top = static_cast<int>(shown.top);
    QImage out(static_cast<int>(shown.right) - left, static_cast<int>(shown.bottom) - top,
               QImage::Format_RGB32);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            const Vec3 srgb = observer(plate.SrgbAt(left + x, top + y));
            out.setPixel(x, y, qRgb(ToByte(srgb[0]), ToByte(srgb[1]), ToByte(srgb[2])));
        }
    }
    return out;
}

}  // namespace

QImage RenderContactSheet(const std::vector<RgbImage>& plates, int columns,
                          const PixelObserver& observer) {
    // One cell per plate, the size of the plate box, so every plate appears as the box shows
    // it: whole when it is smaller, cut at top and bottom when it is taller.
    const int rows = (static_cast<int>(plates.size()) + columns - 1) / columns;
    QImage sheet(columns * PlateBoxWidth, rows * (PlateBoxHeight + LabelHeight),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const int left = static_cast<int>(i) % columns * PlateBoxWidth;
        const int top = static_cast<int>(i) / columns * (PlateBoxHeight + LabelHeight);
        const QImage plate = ShownAsSeenBy(plates[i], observer);
        const PlateOffset offset =
            CentredOffset(PlateBoxWidth, PlateBoxHeight, plate.width(), plate.height());
        painter.drawImage(left + offset.X, top + offset.Y, plate);
        painter.drawText(QRect(left, top + PlateBoxHeight, PlateBoxWidth, LabelHeight),
                         Qt::AlignCenter, QString::number(i + 1));
    }
    return sheet;
}

QImage RenderObserverGrid(const std::vector<NumberedPlate>& plates,
                          const std::vector<NamedObserver>& observers) {
    const int columns = static_cast<int>(plates.size());
    QImage sheet(columns * PlateBoxWidth,
                 static_cast<int>(observers.size()) * (PlateBoxHeight + LabelHeight),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (std::size_t row = 0; row < observers.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const NumberedPlate& plate = plates[static_cast<std::size_t>(column)];
            const int left = column * PlateBoxWidth;
            const int top = static_cast<int>(row) * (PlateBoxHeight + LabelHeight);
            const QImage shown = ShownAsSeenBy(plate.image, observers[row].see);
            const PlateOffset offset =
                CentredOffset(PlateBoxWidth, PlateBoxHeight, shown.width(), shown.height());
            painter.drawImage(left + offset.X, top + offset.Y, shown);
            painter.drawText(QRect(left, top + PlateBoxHeight, PlateBoxWidth, LabelHeight),
                             Qt::AlignCenter,
                             QString("%1, %2")
                                 .arg(plate.number)
                                 .arg(QString::fromStdString(observers[row].name)));
        }
    }
    return sheet;
}

RgbImage DrawDotClasses(int width, int height, const std::vector<Dot>& dots) {
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Dot& dot : dots) {
        painter.setBrush(dot.figure ? QColor(20, 20, 20) : QColor(200, 200, 200));
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
    }
    painter.end();
    return ToRgbImage(canvas);
}
