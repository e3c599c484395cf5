/*
 * Draws plates into labelled grids for viewing by eye. Both grid functions pass each plate through
 * ShownAsSeenBy, which crops it and applies the observer pixel by pixel, and then place the result
 * in a Sheet cell. A Sheet is used in one order: construct, Draw for the cells, Finish once.
 * DrawDotClasses stands apart and paints from dot data instead of a finished plate.
 */
#include "tools/plategen/ContactSheet.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "core/PlateSizes.h"
#include "tools/common/ImageConversion.h"
#include "tools/plategen/ShownPart.h"

namespace plategen {

namespace {

constexpr int LabelHeight = 16;

// Clamps first, since an observer may return components outside [0, 1] that would not fit a byte,
// then rounds to nearest: 0.5 becomes 128.
int ToByte(double unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

// The part of the plate that the box shows, as the observer sees it.
QImage ShownAsSeenBy(const tools::RgbImage& plate, const PixelObserver& observer) {
    // The crop edges are cut to whole pixels, and every read below is shifted by left and top, so
    // pixel (0, 0) of the result is the crop's corner and not the plate's.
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

// A white sheet of cells the size of the plate box, each with a label below it.
class Sheet {
  public:
    Sheet(int columns, int rows)
        : image_(columns * core::PlateBoxWidth, rows * (core::PlateBoxHeight + LabelHeight),
                 QImage::Format_RGB32) {
        // A new QImage holds undefined pixels, so the fill also whitens cells that are left empty.
        image_.fill(Qt::white);
        painter_.begin(&image_);
        QFont font = painter_.font();
        // A size in pixels, not points, keeps the label within the 16-pixel strip whatever the
        // image's resolution setting.
        font.setPixelSize(12);
        painter_.setFont(font);
    }

    // Draws `plate` in the cell as the plate box shows it: whole when it is smaller, cut at top
    // and bottom when it is taller.
    void Draw(int column, int row, const QImage& plate, const QString& label) {
        const int left = column * core::PlateBoxWidth;
        const int top = row * (core::PlateBoxHeight + LabelHeight);
        // The offset is relative to the cell, so the cell's own corner is added when drawing. No
        // clip is set: a picture larger than the box would spill into neighbouring cells, which is
        // why callers pass one already cropped.
        const core::PlateOffset offset = core::CentredOffset(
            core::PlateBoxWidth, core::PlateBoxHeight, plate.width(), plate.height());
        painter_.drawImage(left + offset.X, top + offset.Y, plate);
        painter_.drawText(QRect(left, top + core::PlateBoxHeight, core::PlateBoxWidth, LabelHeight),
                          Qt::AlignCenter, label);
    }

    // Painting ends before the image is handed out, so Draw has no effect on the sheet after this
    // call.
    QImage Finish() {
        painter_.end();
        return image_;
    }

  private:
    // The image is declared before the painter so that it is destroyed after it; a QPainter must
    // not outlive the device it paints on.
    QImage image_;
    QPainter painter_;
};

}  // namespace

QImage RenderContactSheet(const std::vector<tools::RgbImage>& plates, int columns,
                          const PixelObserver& observer) {
    const int plateCount = static_cast<int>(plates.size());
    // Rounds the row count up: 7 plates in 3 columns give (7 + 2) / 3 = 3 rows. The value of
    // columns must be at least 1, as it is also the divisor below.
    Sheet sheet(columns, (plateCount + columns - 1) / columns);
    for (int i = 0; i < plateCount; ++i) {
        sheet.Draw(i % columns, i / columns,
                   ShownAsSeenBy(plates[static_cast<std::size_t>(i)], observer),
                   QString::number(i + 1));
    }
    return sheet.Finish();
}

QImage RenderObserverGrid(const std::vector<NumberedPlate>& plates,
                          const std::vector<NamedObserver>& observers) {
    const int columns = static_cast<int>(plates.size());
    Sheet sheet(columns, static_cast<int>(observers.size()));
    for (std::size_t row = 0; row < observers.size(); ++row) {
        for (int column = 0; column < columns; ++column) {
            const NumberedPlate& plate = plates[static_cast<std::size_t>(column)];
            sheet.Draw(column, static_cast<int>(row),
                       ShownAsSeenBy(plate.image, observers[row].see),
                       QString("%1, %2")
                           .arg(plate.number)
                           .arg(QString::fromStdString(observers[row].name)));
        }
    }
    return sheet.Finish();
}

// Dots are painted in list order, so a later one covers an earlier one where they overlap.
// Positions and radii are taken as pixels of the canvas.
tools::RgbImage DrawDotClasses(int width, int height, const std::vector<tools::Dot>& dots) {
    QImage canvas(width, height, QImage::Format_RGB888);
    canvas.fill(Qt::white);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const tools::Dot& dot : dots) {
        painter.setBrush(dot.figure ? QColor(20, 20, 20) : QColor(200, 200, 200));
        painter.drawEllipse(QPointF(dot.x, dot.y), dot.radius, dot.radius);
    }
    painter.end();
    return tools::ToRgbImage(canvas);
}

}  // namespace plategen
