/*
 * Counts, for each red-green type and severity step, how many plates reach a contrast threshold,
 * and shows the counts as a chart and as a text table. Both outputs go through PlatesAtLeast with
 * the same two thresholds, so they agree for the same plates. For the chart, one painter and one
 * Axes pass through the frame, the verdict lines, the four series and the legend; later steps
 * paint over earlier ones, and each helper sets the pen it needs instead of relying on the one
 * before.
 */
#include "tools/plategen/SeverityPlot.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <cstdio>

namespace plategen {

namespace {

// Image size and margins in pixels. The plot area is what the margins leave: 640 - 56 - 180 = 404
// wide and 420 - 20 - 48 = 352 high. The wide right margin holds the legend.
constexpr int Width = 640;
constexpr int Height = 420;
constexpr int Left = 56;
constexpr int Right = 180;
constexpr int Top = 20;
constexpr int Bottom = 48;

// Severity 0 has no entry in the per-type ladder: it is the normal contrast, the same for both
// types. The ladder starts at severity 0.1, so tenths 1 reads item 0.
double ContrastAt(const PlateContrasts& plate, RedGreenType type, int tenths) {
    return tenths == 0 ? plate.normal : plate.Of(type)[static_cast<std::size_t>(tenths - 1)];
}

// Maps a severity step and a number of plates to image pixels. plateCount is the top of the
// vertical scale and a divisor, so it has to be above zero.
struct Axes {
    int plateCount;

    QPointF At(int tenths, double plates) const {
        const double x = Left + (Width - Left - Right) * tenths / double(core::SeverityTenths);
        // Image y grows downwards, hence the 1.0 minus. With 36 plates, 0 lies at y = 372, 18 at
        // 196 and 36 at 20.
        const double y = Top + (Height - Top - Bottom) * (1.0 - plates / plateCount);
        return {x, y};
    }
};

void DrawFrame(QPainter& painter, const Axes& axes) {
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(axes.At(0, 0), axes.At(core::SeverityTenths, 0));
    painter.drawLine(axes.At(0, 0), axes.At(0, axes.plateCount));
    for (int tenths = 0; tenths <= core::SeverityTenths; ++tenths) {
        const QPointF p = axes.At(tenths, 0);
        painter.drawLine(p, p + QPointF(0, 4));
        painter.drawText(QRectF(p.x() - 20, p.y() + 6, 40, 14), Qt::AlignCenter,
                         QString::number(tenths / 10.0, 'f', 1));
    }
    // A label every 6 plates ends exactly at the top of the axis when the count is a multiple of
    // 6, as 36 is.
    for (int plates = 0; plates <= axes.plateCount; plates += 6) {
        const QPointF p = axes.At(0, plates);
        painter.drawLine(p, p - QPointF(4, 0));
        painter.drawText(QRectF(p.x() - 36, p.y() - 7, 30, 14), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(plates));
    }
    painter.drawText(QRectF(Left, Height - 22, Width - Left - Right, 16), Qt::AlignCenter,
                     "severity (Machado et al. 2009; 0 = normal vision, 1.0 = dichromat)");
    // The axis title is drawn in a moved and turned coordinate system, around its new origin at
    // half the axis height. Without the restore, everything painted afterwards would be turned as
    // well.
    painter.save();
    painter.translate(14, Top + (Height - Top - Bottom) / 2.0);
    painter.rotate(-90);
    painter.drawText(QRectF(-100, -8, 200, 16), Qt::AlignCenter, "plates (of 36)");
    painter.restore();
}

// Dotted lines at the scores that separate the verdicts: 36 right, 34 or more right.
void DrawVerdictLines(QPainter& painter, const Axes& axes) {
    painter.setPen(QPen(QColor(120, 120, 120), 1, Qt::DotLine));
    // These scores are fixed and do not follow plateCount; both lines lie inside the plot only
    // with at least 36 plates.
    for (int score : {36, 34}) {
        painter.drawLine(axes.At(0, score), axes.At(core::SeverityTenths, score));
    }
}

// Joins one point per severity step with straight lines. The first point has to be a moveTo, or
// the path would start with a stroke from the image's corner (0, 0).
void DrawSeries(QPainter& painter, const Axes& axes, const std::vector<PlateContrasts>& plates,
                RedGreenType type, double threshold, const QPen& pen) {
    QPainterPath path;
    for (int tenths = 0; tenths <= core::SeverityTenths; ++tenths) {
        const QPointF p = axes.At(tenths, PlatesAtLeast(plates, type, tenths, threshold));
        if (tenths == 0) {
            path.moveTo(p);
        } else {
            path.lineTo(p);
        }
    }
    painter.setPen(pen);
    // drawPath fills as well as strokes, and a brush would fill the area under the curve.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(path);
}

// Rows are 18 pixels apart, row 0 at y = 30. The text starts at x = 500 and its box is Right - 40
// = 140 wide, so it ends exactly at the image's right edge.
void DrawLegendEntry(QPainter& painter, int row, const QPen& pen, const QString& text) {
    const double x = Width - Right + 12;
    const double y = Top + 10 + row * 18;
    painter.setPen(pen);
    painter.drawLine(QPointF(x, y), QPointF(x + 22, y));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(x + 28, y - 8, Right - 40, 16), Qt::AlignLeft | Qt::AlignVCenter, text);
}

}  // namespace

// A contrast equal to the threshold counts. Lowering the threshold can only keep or raise the
// count, which lets SeverityBandTable subtract one count from another.
int PlatesAtLeast(const std::vector<PlateContrasts>& plates, RedGreenType type, int tenths,
                  double threshold) {
    int count = 0;
    for (const PlateContrasts& plate : plates) {
        if (ContrastAt(plate, type, tenths) >= threshold) ++count;
    }
    return count;
}

QImage DrawSeverityPlot(const std::vector<PlateContrasts>& plates) {
    QImage image(Width, Height, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so it needs filling before anything is drawn.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QFont font = painter.font();
    // The size is in pixels, not points, so that the text fits the fixed pixel boxes whatever the
    // screen resolution.
    font.setPixelSize(11);
    painter.setFont(font);
    const Axes axes{static_cast<int>(plates.size())};
    DrawFrame(painter, axes);
    DrawVerdictLines(painter, axes);
    // Colour tells the type, line style the threshold. The height between the solid and the dashed
    // line of one colour is the number of uncertain plates.
    const QPen protanRead(QColor(200, 40, 40), 2.5);
    const QPen deutanRead(QColor(30, 120, 200), 2.5);
    const QPen protanSeen(QColor(200, 40, 40), 1.5, Qt::DashLine);
    const QPen deutanSeen(QColor(30, 120, 200), 1.5, Qt::DashLine);
    DrawSeries(painter, axes, plates, RedGreenType::Protan, core::ReadableFrom, protanRead);
    DrawSeries(painter, axes, plates, RedGreenType::Deutan, core::ReadableFrom, deutanRead);
    DrawSeries(painter, axes, plates, RedGreenType::Protan, core::VanishesBelow, protanSeen);
    DrawSeries(painter, axes, plates, RedGreenType::Deutan, core::VanishesBelow, deutanSeen);
    DrawLegendEntry(painter, 0, protanRead, "protan: readable");
    DrawLegendEntry(painter, 1, deutanRead, "deutan: readable");
    DrawLegendEntry(painter, 2, protanSeen, "protan: not vanished");
    DrawLegendEntry(painter, 3, deutanSeen, "deutan: not vanished");
    // Repeats the pen of DrawVerdictLines; the two have to change together.
    DrawLegendEntry(painter, 4, QPen(QColor(120, 120, 120), 1, Qt::DotLine), "36 and 34 right");
    return image;
}

std::string SeverityBandTable(const std::vector<PlateContrasts>& plates) {
    std::string table =
        "severity  type    readable  uncertain  vanished  expected score  likely verdict\n";
    const int count = static_cast<int>(plates.size());
    for (int tenths = 0; tenths <= core::SeverityTenths; ++tenths) {
        for (RedGreenType type : {RedGreenType::Protan, RedGreenType::Deutan}) {
            const int readable = PlatesAtLeast(plates, type, tenths, core::ReadableFrom);
            const int seen = PlatesAtLeast(plates, type, tenths, core::VanishesBelow);
            // The plates seen include the readable ones. With 36 plates, 30 readable and 34 seen,
            // 4 are uncertain and 2 vanished.
            const int uncertain = seen - readable;
            const int vanished = count - seen;
            // A plate in the uncertain band is read about half the time; a vanished plate is
            // answered by a guess among three readings.
            const double expected = readable + uncertain / 2.0 + vanished / 3.0;
            // The count is reached only when every plate is readable, since the other bands weigh
            // less than 1. The example above gives 30 + 4 / 2 + 2 / 3 = 32.7, which is below 34
            // and so colour-weak.
            const char* verdict = expected >= count ? "flawless"
                                  : expected >= 34  ? "normal"
                                                    : "colour-weak";
            char row[128];
            // The field widths match the columns of the heading above; change both together. A row
            // takes under 80 characters, well within the buffer.
            std::snprintf(row, sizeof row, "%8.1f  %-6s  %8d  %9d  %8d  %14.1f  %s\n",
                          tenths / 10.0, type == RedGreenType::Protan ? "protan" : "deutan",
                          readable, uncertain, vanished, expected, verdict);
            table += row;
        }
    }
    return table;
}

}  // namespace plategen
