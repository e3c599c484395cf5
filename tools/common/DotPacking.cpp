/*
 * Fills an elliptical field with dots that do not overlap, by trial and rejection. PackDots draws
 * a radius and a centre, asks the field whether the dot fits and the bucket grid whether it
 * clashes, and records an accepted dot in both the grid and the list. The grid stores only
 * indices, so it has to be queried with the same list those indices were taken from.
 */
#include "tools/common/DotPacking.h"

#include <algorithm>
#include <cmath>

namespace tools {

DotField DotField::ForPlate(int width, int height) {
    constexpr double margin = 1.5;
    return {width / 2.0, height / 2.0, width / 2.0 - margin, height / 2.0 - margin};
}

bool DotField::Holds(double x, double y, double radius) const {
    const double ax = semiAxisX - radius;
    const double ay = semiAxisY - radius;
    // A dot as large as a semi-axis has no room for its centre; leaving here also keeps the
    // divisions below away from zero.
    if (ax <= 0 || ay <= 0) return false;
    const double dx = (x - centreX) / ax;
    const double dy = (y - centreY) / ay;
    return dx * dx + dy * dy <= 1.0;
}

DotSizes DotSizes::ForPlate(int width, int height) {
    // Small dots keep the strokes of four-digit numbers many dots wide, and their lightness
    // noise fine-grained enough for the eye to average it out while the hue step between
    // figure and ground stays; much smaller dots lose their colour in the JPEG file.
    const double scale = std::min(width, height) / 130.0;
    // A 260 by 195 plate gives 195 / 130 = 1.5, so radii run from 1.2 to 2.4. Below 130 pixels the
    // factor stays at 1, and from 208 upwards at 1.6.
    const double factor = std::clamp(scale, 1.0, 1.6);
    return {0.8 * factor, 1.6 * factor, 0.15};
}

DotOverlapIndex::DotOverlapIndex(const DotField& field, double cellSize)
    : cell_(cellSize),
      left_(field.centreX - field.semiAxisX),
      top_(field.centreY - field.semiAxisY),
      columns_(static_cast<int>(2 * field.semiAxisX / cellSize) + 1),
      rows_(static_cast<int>(2 * field.semiAxisY / cellSize) + 1),
      buckets_(static_cast<std::size_t>(columns_ * rows_)) {}

bool DotOverlapIndex::Overlaps(const std::vector<Dot>& dots, double x, double y, double r,
                               double gap) const {
    const int cx = Column(x);
    const int cy = Row(y);
    // A cell is at least as wide as the farthest distance at which two centres can clash, so the
    // three by three block around the dot's own cell holds every possible neighbour.
    for (int row = std::max(cy - 1, 0); row <= std::min(cy + 1, rows_ - 1); ++row) {
        for (int col = std::max(cx - 1, 0); col <= std::min(cx + 1, columns_ - 1); ++col) {
            for (int index : buckets_[static_cast<std::size_t>(row * columns_ + col)]) {
                const Dot& other = dots[static_cast<std::size_t>(index)];
                const double reach = r + other.radius + gap;
                const double dx = other.x - x;
                const double dy = other.y - y;
                if (dx * dx + dy * dy < reach * reach) return true;
            }
        }
    }
    return false;
}

void DotOverlapIndex::Add(int index, double x, double y) {
    buckets_[static_cast<std::size_t>(Row(y) * columns_ + Column(x))].push_back(index);
}

int DotOverlapIndex::Column(double x) const {
    // Clamping puts a centre on the field's edge into a border cell, so the bucket index stays in
    // range.
    return std::clamp(static_cast<int>((x - left_) / cell_), 0, columns_ - 1);
}

int DotOverlapIndex::Row(double y) const {
    return std::clamp(static_cast<int>((y - top_) / cell_), 0, rows_ - 1);
}

std::vector<Dot> PackDots(const DotField& field, const DotSizes& sizes, SeededRandom& random) {
    DotOverlapIndex grid(field, 2 * sizes.maxRadius + sizes.gap);
    std::vector<Dot> dots;
    const double area = 4 * field.semiAxisX * field.semiAxisY;
    // A 100 by 100 plate has semi-axes of 48.5, so its area is 9409 and it gets 376360 trials.
    const int trials = static_cast<int>(area * 40);
    for (int trial = 0; trial < trials; ++trial) {
        // Large dots first, then ever smaller ones to fill the gaps between them.
        const double progress = static_cast<double>(trial) / trials;
        const double largest = sizes.maxRadius - (sizes.maxRadius - sizes.minRadius) * progress;
        // Separate statements fix the order of the three draws; reordering them would change the
        // plate a seed gives.
        const double r = random.Uniform(sizes.minRadius, largest);
        const double x = field.centreX + random.Uniform(-field.semiAxisX, field.semiAxisX);
        const double y = field.centreY + random.Uniform(-field.semiAxisY, field.semiAxisY);
        if (!field.Holds(x, y, r) || grid.Overlaps(dots, x, y, r, sizes.gap)) continue;
        // Comes before the push_back, while size() is still the position the new dot will take.
        grid.Add(static_cast<int>(dots.size()), x, y);
        dots.push_back({x, y, r, false});
    }
    return dots;
}

}  // namespace tools
