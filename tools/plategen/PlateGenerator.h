#pragma once

#include <QString>
#include <cstdint>
#include <vector>

#include "tools/common/DotPacking.h"
#include "tools/common/RgbImage.h"

namespace plategen {

struct GeneratedPlate {
    int number = 0;
    std::vector<tools::Dot> dots;
    std::vector<std::uint8_t> jpeg;
};

// Builds plate `plateNumber` from its own fixed seed: the same number gives the same dots and
// the same JPEG bytes on every run.
GeneratedPlate GeneratePlate(int plateNumber, const QString& fontFamily);

}  // namespace plategen
