#pragma once

#include <string>
#include <vector>

#include "tools/common/DotPacking.h"

namespace plategen {

// The text file written next to each plate: one line per dot, "x y r f" for a figure dot and
// "x y r g" for a ground dot, in pixels with two decimals; lines starting with '#' are notes. A
// dot of a figure drawn in parts names its part by who reads it: "f:everyone", "f:protans",
// "f:deutans" or "f:normal" (normal vision alone).
std::string FormatDotManifest(const std::vector<tools::Dot>& dots);
// Throws std::runtime_error on a line it cannot read.
std::vector<tools::Dot> ParseDotManifest(const std::string& text);

std::string ManifestFileName(int plateNumber);  // "JpgImage_<n>.dots"
std::string PlateFileName(int plateNumber);     // "JpgImage_<n>.jpg"

}  // namespace plategen
