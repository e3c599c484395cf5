#include "ContactSheet.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kCell = 230;
constexpr int kLabel = 16;

int ToByte(double unit) {
    return static_cast<int>(std::lround(std::clamp(unit, 0.0, 1.0) * 255));
}

QImage AsSeenBy(const RgbImage& plate, VisionModel model) {
    QImage out(plate.width, plate.height, QImage::Format_RGB32);
    for (int y = 0; y < plate.height; ++y) {
        for (int x = 0; x < plate.width; ++x) {
            Vec3 srgb = LinearToSrgb(SimulateLinear(model, SrgbToLinear(plate.SrgbAt(x, y))));
            if (model == VisionModel::LightnessOnly) {
                const double l = LinearRgbToLab(SrgbToLinear(plate.SrgbAt(x, y)))[0] / 100.0;
                srgb = {l, l, l};
            }
            out.setPixel(x, y, qRgb(ToByte(srgb[0]), ToByte(srgb[1]), ToByte(srgb[2])));
        }
    }
    return out;
}

}  // namespace

QImage RenderContactSheet(const std::vector<RgbImage>& plates, int columns, VisionModel model) {
    const int rows = (static_cast<int>(plates.size()) + columns - 1) / columns;
    QImage sheet(columns * kCell, rows * (kCell + kLabel), QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    QFont font = painter.font();
    font.setPixelSize(12);
    painter.setFont(font);
    for (std::size_t i = 0; i < plates.size(); ++i) {
        const int left = static_cast<int>(i) % columns * kCell;
        const int top = static_cast<int>(i) / columns * (kCell + kLabel);
        const QImage plate = AsSeenBy(plates[i], model);
        painter.drawImage(left + (kCell - plate.width()) / 2, top + (kCell - plate.height()) / 2,
                          plate);
        painter.drawText(QRect(left, top + kCell, kCell, kLabel), Qt::AlignCenter,
                         QString::number(i + 1));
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
    RgbImage out{width, height,
                 std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 3)};
    for (int y = 0; y < height; ++y) {
        std::copy_n(canvas.constScanLine(y), width * 3,
                    out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * width * 3);
    }
    return out;
}
