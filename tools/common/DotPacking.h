#pragma once

#include <vector>

#include "tools/common/SeededRandom.h"

namespace tools {

// One dot of a plate: centre and radius in pixels, and whether it belongs to the figure. A
// figure drawn in parts also says which part, by a number its drawer gives the parts (0 for a
// figure in one piece).
struct Dot {
    double x = 0;
    double y = 0;
    double radius = 0;
    bool figure = false;
    int part = 0;
};

// The round or oval field the dots fill: an ellipse centred on the plate.
struct DotField {
    double centreX = 0;
    double centreY = 0;
    double semiAxisX = 0;
    double semiAxisY = 0;

    static DotField ForPlate(int width, int height);
    // True when a dot of `radius` at (x, y) lies wholly inside the field (to within a
    // hair: the ellipse is shrunk by the radius on both axes).
    bool Holds(double x, double y, double radius) const;
};

struct DotSizes {
    double minRadius = 0;
    double maxRadius = 0;
    double gap = 0;  // least free space between two dots' rims

    // Sizes that keep the figures of a plate of this size legible.
    static DotSizes ForPlate(int width, int height);
};

// Buckets of dot indices over a square grid covering the field, so that a trial dot is only
// checked against its neighbours. `cellSize` must be at least the largest dot's diameter plus
// the gap.
class DotOverlapIndex {
  public:
    DotOverlapIndex(const DotField& field, double cellSize);

    // True when a dot of radius r at (x, y) comes closer than `gap` to one of the indexed dots.
    bool Overlaps(const std::vector<Dot>& dots, double x, double y, double r, double gap) const;
    void Add(int index, double x, double y);

  private:
    int Column(double x) const;
    int Row(double y) const;

    double cell_;
    double left_;
    double top_;
    int columns_;
    int rows_;
    std::vector<std::vector<int>> buckets_;
};

// Packs dots without overlap over the field by random trials. Each trial draws a radius and a
// centre independently of any figure, so every part of the field gets the same mix of sizes.
// All returned dots have figure == false.
std::vector<Dot> PackDots(const DotField& field, const DotSizes& sizes, SeededRandom& random);

}  // namespace tools
