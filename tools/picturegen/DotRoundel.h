#pragma once

#include <QPainterPath>
#include <QPointF>
#include <cstdint>
#include <vector>

#include "tools/common/DotPacking.h"

class QPainter;

namespace picturegen {

// Fills a disc with non-overlapping dots of assorted sizes, biggest first, the way the dots
// of a pseudo-isochromatic plate are packed. The same seed always gives the same dots.
std::vector<tools::Dot> PackDotsInDisc(const QPointF& centre, qreal radius, std::uint32_t seed);

// Paints a round dot plate: dots whose centre lies inside `figure` take warm orange and red
// tones, the others the greens and olives of the ground, so the figure stands out for normal
// colour vision.
void PaintDotRoundel(QPainter& painter, const QPointF& centre, qreal radius,
                     const QPainterPath& figure, std::uint32_t seed);

}  // namespace picturegen
