#include "tools/plategen/ShownPart.h"

#include <algorithm>

#include "core/PlateSizes.h"

namespace plategen {

namespace {

// First shown pixel and one past the last along one axis, for a plate drawn at `offset`.
void ShownSpan(int plateExtent, int boxExtent, int offset, double& first, double& end) {
    first = std::max(0, -offset);
    end = std::min(plateExtent, boxExtent - offset);
}

}  // namespace

VisibleArea VisibleAreaOf(int plateWidth, int plateHeight) {
    const core::PlateOffset offset =
        core::CentredOffset(core::PlateBoxWidth, core::PlateBoxHeight, plateWidth, plateHeight);
    VisibleArea area;
    ShownSpan(plateWidth, core::PlateBoxWidth, offset.X, area.left, area.right);
    ShownSpan(plateHeight, core::PlateBoxHeight, offset.Y, area.top, area.bottom);
    return area;
}

}  // namespace plategen
