#include "PlateBox.h"

#include <algorithm>

namespace {

// First shown pixel and one past the last along one axis.
void ShownSpan(int plateExtent, int boxExtent, double& first, double& end) {
    const int offset = (boxExtent - plateExtent) / 2;  // truncates toward zero
    first = std::max(0, -offset);
    end = std::min(plateExtent, boxExtent - offset);
}

}  // namespace

VisibleArea VisibleAreaOf(int plateWidth, int plateHeight) {
    VisibleArea area;
    ShownSpan(plateWidth, PlateBoxWidth, area.left, area.right);
    ShownSpan(plateHeight, PlateBoxHeight, area.top, area.bottom);
    return area;
}
