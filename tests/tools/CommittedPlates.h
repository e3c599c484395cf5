#pragma once

#include <vector>

#include "core/PlateVisibility.h"
#include "tools/common/DotPacking.h"
#include "tools/plategen/DisplayModels.h"
#include "tools/plategen/JpegCodec.h"
#include "tools/plategen/PlateAnalysis.h"
#include "tools/plategen/PlateDesign.h"

namespace plategen {

// The committed plates in resources/plates, as a JPEG decoder reads them, each read and
// measured once, when first asked for.

struct MeasuredPlate {
    DecodedJpeg decoded;
    std::vector<tools::Dot> dots;
    PlateSeparation separation;  // all figure dots against the ground
};

const MeasuredPlate& Measured(int plateNumber);

// The dots with only those of one part of the figure counted as figure; the other parts' dots
// are left out.
std::vector<tools::Dot> DotsOfPart(const std::vector<tools::Dot>& dots, PartReaders part);

// One part of a classification plate against the ground, measured once.
const PlateSeparation& PartSeparation(int plateNumber, PartReaders part);

// What the plate's figure parts show every observer when `display` shows the plate.
const core::PlateFigureParts& PartsOn(int plateNumber, DisplayModel display);

// PartsOn for every plate, item n - 1 being plate n.
std::vector<core::PlateFigureParts> AllPartsOn(DisplayModel display);

}  // namespace plategen
