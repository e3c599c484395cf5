/*
 * Packs a disc with dots and paints them as a plate. PackDotsInDisc tries random places in eight
 * passes of falling radius and uses the overlap index to reject clashes; PaintDotRoundel then
 * colours each dot by whether its centre lies inside the figure. Places and colours come from two
 * generators derived from one seed, so a change to the colour draws leaves the layout as it was.
 */
#include "tools/picturegen/DotRoundel.h"

#include "tools/common/SeededRandom.h"

#include <QColor>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>

namespace picturegen {
namespace {

QPointF RandomPointInDisc(tools::SeededRandom& random, const QPointF& centre, qreal radius) {
    // The square root spreads points evenly over the area. Without it half of them would fall
    // within half the radius, which is only a quarter of the disc.
    const qreal distance = radius * std::sqrt(random.CoarseUnit());
    const qreal angle = 2 * std::numbers::pi * random.CoarseUnit();
    return centre + QPointF(distance * std::cos(angle), distance * std::sin(angle));
}

const std::array<QColor, 6> GroundColours{
    QColor(0x6f, 0x9a, 0x4a), QColor(0x8d, 0xb2, 0x55), QColor(0xa4, 0xb8, 0x62),
    QColor(0x5e, 0x86, 0x3f), QColor(0x9c, 0xa9, 0x4e), QColor(0xb7, 0xc4, 0x74),
};
const std::array<QColor, 5> FigureColours{
    QColor(0xe3, 0x6c, 0x3a), QColor(0xd4, 0x55, 0x38), QColor(0xee, 0x8b, 0x4a),
    QColor(0xe8, 0x9f, 0x5c), QColor(0xc9, 0x4c, 0x3c),
};

// Slightly lighter or darker than the base tone, so neighbouring dots differ in lightness
// and the figure cannot be picked out by brightness alone.
QColor VaryLightness(const QColor& base, tools::SeededRandom& random) {
    const int factor = static_cast<int>(random.CoarseUniform(88, 114));
    // Both calls take percentages above 100, so a factor of 88 becomes darker(112).
    return factor >= 100 ? base.lighter(factor) : base.darker(200 - factor);
}

}  // namespace

std::vector<tools::Dot> PackDotsInDisc(const QPointF& centre, qreal radius, std::uint32_t seed) {
    tools::SeededRandom random(seed);
    const qreal largest = radius * 0.08;
    const qreal smallest = radius * 0.03;
    const qreal gap = radius * 0.01;
    const int sizeSteps = 8;
    const int attemptsPerStep = 4000;
    // The farthest apart two centres can still clash, with both dots at their largest. For radius
    // 35 this is 2 * 2.8 * 1.1 + 0.35 = 6.51, and the index needs cells at least that wide.
    const qreal widestReach = 2 * largest * 1.1 + gap;
    tools::DotOverlapIndex index({centre.x(), centre.y(), radius, radius}, widestReach);

    std::vector<tools::Dot> dots;
    for (int step = 0; step < sizeSteps; ++step) {
        // Dividing by sizeSteps - 1 makes the last pass land on smallest: for radius 35 it falls
        // from 2.8 to 1.05 in steps of 0.25.
        const qreal stepRadius = largest - (largest - smallest) * step / (sizeSteps - 1);
        for (int attempt = 0; attempt < attemptsPerStep; ++attempt) {
            const qreal dotRadius = stepRadius * random.CoarseUniform(0.9, 1.1);
            // Shortening the radius by the dot's own keeps the whole dot inside the disc, not just
            // its centre.
            const QPointF at = RandomPointInDisc(random, centre, radius - dotRadius);
            if (!index.Overlaps(dots, at.x(), at.y(), dotRadius, gap)) {
                index.Add(static_cast<int>(dots.size()), at.x(), at.y());
                dots.push_back({at.x(), at.y(), dotRadius, false});
            }
        }
    }
    return dots;
}

void PaintDotRoundel(QPainter& painter, const QPointF& centre, qreal radius,
                     const QPainterPath& figure, std::uint32_t seed) {
    tools::SeededRandom colourRandom(seed ^ 0x9e3779b9u);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const tools::Dot& dot : PackDotsInDisc(centre, radius, seed)) {
        const QPointF at(dot.x, dot.y);
        const QColor& base = figure.contains(at) ? colourRandom.CoarsePick(FigureColours)
                                                 : colourRandom.CoarsePick(GroundColours);
        painter.setBrush(VaryLightness(base, colourRandom));
        painter.drawEllipse(at, dot.radius, dot.radius);
    }
    painter.restore();
}

}  // namespace picturegen
