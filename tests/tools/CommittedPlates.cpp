/*
 * Loads the plates and their dot manifests from PLATE_FOLDER and measures them on demand. Measured
 * decodes a plate and is the source for the part and display measurements, which add their own
 * results on top. Each kind of result sits in a function-local static map for the life of the
 * process, so tests in one run share the work.
 */
#include "tests/tools/CommittedPlates.h"

#include <map>
#include <string>
#include <utility>

#include "core/PlateSizes.h"
#include "tools/plategen/DotManifest.h"
#include "tools/plategen/VisibilityTable.h"

namespace plategen {

namespace {

using tools::Dot;

std::string PlatePath(const std::string& name) {
    return std::string(PLATE_FOLDER) + "/" + name;
}

std::vector<Dot> ReadManifest(int plateNumber) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(PlatePath(ManifestFileName(plateNumber)));
    return ParseDotManifest(std::string(bytes.begin(), bytes.end()));
}

}  // namespace

// References handed out stay valid while more plates are added, because std::map does not move its
// elements. If reading or analysing throws, nothing has been stored and the next call tries again.
const MeasuredPlate& Measured(int plateNumber) {
    static std::map<int, MeasuredPlate> plates;
    auto found = plates.find(plateNumber);
    if (found == plates.end()) {
        MeasuredPlate plate{DecodeJpeg(ReadFileBytes(PlatePath(PlateFileName(plateNumber)))),
                            ReadManifest(plateNumber),
                            {}};
        plate.separation = AnalysePlate(plate.decoded.image, plate.dots);
        found = plates.emplace(plateNumber, std::move(plate)).first;
    }
    return found->second;
}

// Ground dots are kept whatever their part, since the analysis needs them to compare the figure
// with.
std::vector<Dot> DotsOfPart(const std::vector<Dot>& dots, PartReaders part) {
    std::vector<Dot> kept;
    for (const Dot& dot : dots) {
        if (!dot.figure || dot.part == static_cast<int>(part)) kept.push_back(dot);
    }
    return kept;
}

const PlateSeparation& PartSeparation(int plateNumber, PartReaders part) {
    static std::map<std::pair<int, PartReaders>, PlateSeparation> parts;
    const auto key = std::make_pair(plateNumber, part);
    auto found = parts.find(key);
    if (found == parts.end()) {
        // The decoded image comes from Measured, so asking for several parts of a plate decodes
        // its JPEG once.
        const MeasuredPlate& plate = Measured(plateNumber);
        found = parts.emplace(key, AnalysePlate(plate.decoded.image, DotsOfPart(plate.dots, part)))
                    .first;
    }
    return found->second;
}

const core::PlateFigureParts& PartsOn(int plateNumber, DisplayModel display) {
    static std::map<std::pair<int, DisplayModel>, core::PlateFigureParts> parts;
    const auto key = std::make_pair(plateNumber, display);
    auto found = parts.find(key);
    if (found == parts.end()) {
        const MeasuredPlate& plate = Measured(plateNumber);
        found = parts
                    .emplace(key, MeasureFigureParts(plateNumber, plate.decoded.image, plate.dots,
                                                     display))
                    .first;
    }
    return found->second;
}

std::vector<core::PlateFigureParts> AllPartsOn(DisplayModel display) {
    std::vector<core::PlateFigureParts> plates;
    // Plates are numbered from 1 while the vector counts from 0, so the order of this loop gives
    // plate n its place at n - 1.
    for (int n = 1; n <= core::PlateCount; ++n) plates.push_back(PartsOn(n, display));
    return plates;
}

}  // namespace plategen
