#include "tools/plategen/FigureMask.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgRenderer>
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/plategen/ShownPart.h"

namespace plategen {

namespace {

// The largest rectangle of the given width/height ratio inside the field's ellipse, scaled by
// `fill`, centred on the field.
QRectF FitInField(const tools::DotField& field, double aspect, double fill) {
    const double halfHeight =
        1.0 / std::sqrt(aspect * aspect / (field.semiAxisX * field.semiAxisX) +
                        1.0 / (field.semiAxisY * field.semiAxisY));
    const double h = halfHeight * fill;
    const double w = halfHeight * aspect * fill;
    return {field.centreX - w, field.centreY - h, 2 * w, 2 * h};
}

// Words and numbers of three or more characters are narrowed, the longer the more, so their
// glyphs can stand taller in the oval field: height is what lets a small plate show a
// character's shape.
double NarrowingFor(const QString& text) {
    if (text.size() < 3) return 1.0;
    return std::max(0.66, 0.80 - 0.05 * static_cast<double>(text.size() - 3));
}

// The outline of the characters of `text` chosen by `characters` (bit i: the i-th character),
// each where it stands in the whole text.
QPainterPath TextOutline(const QString& text, const QFont& font, unsigned characters) {
    QPainterPath path;
    if (characters == core::WholeAnswer) {
        path.addText(0, 0, font, text);
        return path;
    }
    const QFontMetricsF metrics(font);
    for (int i = 0; i < text.size(); ++i) {
        if (characters & (1u << i)) {
            path.addText(metrics.horizontalAdvance(text.left(i)), 0, font, text.mid(i, 1));
        }
    }
    return path;
}

void DrawText(QPainter& painter, const QString& text, const tools::DotField& field,
              const QString& fontFamily, double fill, unsigned characters) {
    QFont font(fontFamily);
    font.setPixelSize(100);
    font.setLetterSpacing(QFont::PercentageSpacing, 100);
    const QPainterPath path = TextOutline(text, font, characters);
    // Placed by the whole text, so that every part lands where it stands in the whole figure.
    const QRectF bounds = TextOutline(text, font, core::WholeAnswer).boundingRect();
    const double narrowing = NarrowingFor(text);
    const QRectF target = FitInField(field, narrowing * bounds.width() / bounds.height(), fill);
    QTransform place;
    place.translate(target.left(), target.top());
    place.scale(target.width() / bounds.width(), target.height() / bounds.height());
    place.translate(-bounds.left(), -bounds.top());
    // A rim around the glyphs makes their strokes bolder: a stroke must be several dots wide
    // to read as a line of dots.
    painter.setPen(QPen(Qt::white, target.height() * 0.09 * narrowing));
    painter.setBrush(Qt::white);
    painter.drawPath(place.map(path));
}

void DrawPicture(QPainter& painter, const std::string& name, const tools::DotField& field,
                 double fill) {
    QSvgRenderer renderer(QString(":/figures/%1.svg").arg(QString::fromStdString(name)));
    if (!renderer.isValid()) throw std::runtime_error("no figure picture " + name);
    const QRectF box = renderer.viewBoxF();
    renderer.render(&painter, FitInField(field, box.width() / box.height(), fill));
}

QImage RenderAtFill(const PlateFigure& figure, QSize plateSize, const tools::DotField& field,
                    const QString& fontFamily, double fill,
                    unsigned characters = core::WholeAnswer) {
    // The pictures are black on white; text is drawn white on black. Pictures are inverted
    // afterwards so that both end up white inside.
    QImage canvas(plateSize, QImage::Format_RGB32);
    canvas.fill(figure.picture.empty() ? Qt::black : Qt::white);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing);
        if (figure.picture.empty()) {
            DrawText(painter, QString::fromStdString(figure.text), field, fontFamily, fill,
                     characters);
        } else {
            DrawPicture(painter, figure.picture, field, fill);
        }
    }
    if (!figure.picture.empty()) canvas.invertPixels();
    return canvas.convertToFormat(QImage::Format_Grayscale8);
}

// The part of the plate a figure may cover: the dot field and the part of the plate the box
// shows, both less a rim of `margin` pixels.
struct FigureRoom {
    tools::DotField field;
    VisibleArea area;
    double margin = 0;

    bool Holds(double x, double y) const {
        const tools::DotField inner{field.centreX, field.centreY, field.semiAxisX - margin,
                                    field.semiAxisY - margin};
        return inner.Holds(x, y, 0.0) && x >= area.left + margin && x <= area.right - margin &&
               y >= area.top + margin && y <= area.bottom - margin;
    }
};

// True when some of the figure lies outside its room.
bool SpillsOutOfRoom(const QImage& mask, const FigureRoom& room) {
    for (int y = 0; y < mask.height(); ++y) {
        const uchar* row = mask.constScanLine(y);
        for (int x = 0; x < mask.width(); ++x) {
            if (row[x] >= 64 && !room.Holds(x + 0.5, y + 0.5)) return true;
        }
    }
    return false;
}

}  // namespace

namespace {

// The largest fill at which the whole figure stays inside its room.
double FittingFill(const PlateFigure& figure, QSize plateSize, const tools::DotField& field,
                   const tools::DotSizes& sizes, const QString& fontFamily) {
    // A dot belongs to the figure by its centre, so its rim may reach one radius beyond the
    // mask; half a pixel more covers the step from pixel centres to dot centres.
    const double margin = FigureMarginInDots * 2 * sizes.maxRadius + sizes.maxRadius + 0.5;
    const FigureRoom room{field, VisibleAreaOf(plateSize.width(), plateSize.height()), margin};
    // Outlines rarely fill the corners of their bounding box, so start well beyond the box
    // that fits the field and shrink until the figure itself stays inside.
    for (double fill = 1.5; fill > 0.5; fill -= 0.02) {
        if (!SpillsOutOfRoom(RenderAtFill(figure, plateSize, field, fontFamily, fill), room)) {
            return fill;
        }
    }
    throw std::runtime_error("figure does not fit its plate: " + figure.answer);
}

}  // namespace

QImage RenderFigureMask(const PlateFigure& figure, QSize plateSize, const tools::DotField& field,
                        const tools::DotSizes& sizes, const QString& fontFamily,
                        unsigned characters) {
    return RenderAtFill(figure, plateSize, field, fontFamily,
                        FittingFill(figure, plateSize, field, sizes, fontFamily), characters);
}

int MaskValueAtCentre(const QImage& mask, const tools::Dot& dot) {
    const int x = std::clamp(static_cast<int>(dot.x), 0, mask.width() - 1);
    const int y = std::clamp(static_cast<int>(dot.y), 0, mask.height() - 1);
    return mask.constScanLine(y)[x];
}

bool CentreInFigure(const QImage& mask, const tools::Dot& dot) {
    return MaskValueAtCentre(mask, dot) >= 128;
}

}  // namespace plategen
