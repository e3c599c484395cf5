#include "DotRoundel.h"

#include <QColor>
#include <QPainter>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace picturegen {
namespace {

// Uniform numbers in [0, 1) straight from mt19937, whose output the standard fixes, so the
// pictures come out the same with every standard library.
class UnitRandom {
  public:
    explicit UnitRandom(std::uint32_t seed) : engine_(seed) {}
    qreal Next() { return static_cast<qreal>(engine_()) / 4294967296.0; }
    qreal Between(qreal low, qreal high) { return low + (high - low) * Next(); }
    template <typename Array>
    const auto& PickFrom(const Array& items) {
        return items[static_cast<std::size_t>(Next() * static_cast<qreal>(items.size()))];
    }

  private:
    std::mt19937 engine_;
};

bool Overlaps(const std::vector<Dot>& dots, const Dot& candidate, qreal gap) {
    for (const Dot& dot : dots) {
        const qreal reach = dot.radius + candidate.radius + gap;
        const QPointF delta = dot.centre - candidate.centre;
        if (QPointF::dotProduct(delta, delta) < reach * reach) {
            return true;
        }
    }
    return false;
}

QPointF RandomPointInDisc(UnitRandom& random, const QPointF& centre, qreal radius) {
    const qreal distance = radius * std::sqrt(random.Next());
    const qreal angle = 2 * std::numbers::pi * random.Next();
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
QColor VaryLightness(const QColor& base, UnitRandom& random) {
    const int factor = static_cast<int>(random.Between(88, 114));
    return factor >= 100 ? base.lighter(factor) : base.darker(200 - factor);
}

}  // namespace

std::vector<Dot> PackDotsInDisc(const QPointF& centre, qreal radius, std::uint32_t seed) {
    UnitRandom random(seed);
    const qreal largest = radius * 0.08;
    const qreal smallest = radius * 0.03;
    const qreal gap = radius * 0.01;
    const int sizeSteps = 8;
    const int attemptsPerStep = 4000;

    std::vector<Dot> dots;
    for (int step = 0; step < sizeSteps; ++step) {
        const qreal stepRadius = largest - (largest - smallest) * step / (sizeSteps - 1);
        for (int attempt = 0; attempt < attemptsPerStep; ++attempt) {
            const qreal dotRadius = stepRadius * random.Between(0.9, 1.1);
            const Dot candidate{RandomPointInDisc(random, centre, radius - dotRadius), dotRadius};
            if (!Overlaps(dots, candidate, gap)) {
                dots.push_back(candidate);
            }
        }
    }
    return dots;
}

void PaintDotRoundel(QPainter& painter, const QPointF& centre, qreal radius,
                     const QPainterPath& figure, std::uint32_t seed) {
    UnitRandom colourRandom(seed ^ 0x9e3779b9u);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Dot& dot : PackDotsInDisc(centre, radius, seed)) {
        const bool inFigure = figure.contains(dot.centre);
        const QColor& base =
            inFigure ? colourRandom.PickFrom(FigureColours) : colourRandom.PickFrom(GroundColours);
        painter.setBrush(VaryLightness(base, colourRandom));
        painter.drawEllipse(dot.centre, dot.radius, dot.radius);
    }
    painter.restore();
}

}  // namespace picturegen
