// Judges every committed plate by what a JPEG decoder makes of its file: format, size, dot
// layout, and how well figure and ground dots can be told apart under normal vision, four
// simulations of red-green dichromacy and lightness alone. Prints one table row per plate.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "DotManifest.h"
#include "JpegCodec.h"
#include "PlateAnalysis.h"
#include "PlateSizes.h"
#include "PlateTable.h"
#include "Separability.h"

namespace {

constexpr double kNormalAccuracyAtLeast = 0.98;
constexpr double kNormalDeltaEAtLeast = 20.0;
constexpr double kHiddenAccuracyAtMost = 0.65;

std::string PlatePath(const std::string& name) {
    return std::string(PLATE_FOLDER) + "/" + name;
}

std::vector<Dot> ReadManifest(int plateNumber) {
    const std::vector<std::uint8_t> bytes = ReadFileBytes(PlatePath(ManifestFileName(plateNumber)));
    return ParseDotManifest(std::string(bytes.begin(), bytes.end()));
}

class CommittedPlate : public ::testing::TestWithParam<int> {
  protected:
    static void SetUpTestSuite() { std::cout << PlateTableHeader() << '\n'; }

    void SetUp() override {
        decoded_ = DecodeJpeg(ReadFileBytes(PlatePath(PlateFileName(GetParam()))));
        dots_ = ReadManifest(GetParam());
    }

    DecodedJpeg decoded_;
    std::vector<Dot> dots_;
};

TEST_P(CommittedPlate, IsABaselineJfifColourJpegOfItsSize) {
    const PlateSize size = PlateSizeOf(GetParam());
    EXPECT_TRUE(decoded_.facts.jfif);
    EXPECT_TRUE(decoded_.facts.baseline);
    EXPECT_EQ(decoded_.facts.components, 3);
    EXPECT_EQ(decoded_.image.width, size.width);
    EXPECT_EQ(decoded_.image.height, size.height);
}

TEST_P(CommittedPlate, DotsLieApartInsideTheFieldAndTheirSizesBetrayNothing) {
    const DotField field = DotField::ForPlate(decoded_.image.width, decoded_.image.height);
    std::vector<double> figureRadii;
    std::vector<double> groundRadii;
    for (std::size_t i = 0; i < dots_.size(); ++i) {
        const Dot& a = dots_[i];
        // The manifest rounds to hundredths of a pixel.
        EXPECT_TRUE(field.Holds(a.x, a.y, a.radius - 0.02)) << "dot " << i;
        for (std::size_t j = i + 1; j < dots_.size(); ++j) {
            const Dot& b = dots_[j];
            const double apart = std::hypot(a.x - b.x, a.y - b.y);
            EXPECT_GE(apart, a.radius + b.radius - 0.02) << "dots " << i << " and " << j;
        }
        (a.figure ? figureRadii : groundRadii).push_back(a.radius);
    }
    ASSERT_FALSE(figureRadii.empty());
    ASSERT_FALSE(groundRadii.empty());
    EXPECT_LE(BestThresholdBalancedAccuracy(figureRadii, groundRadii), kHiddenAccuracyAtMost);
}

TEST_P(CommittedPlate, FigureStandsOutForNormalVisionOnlyByColour) {
    const PlateSeparation separation = AnalysePlate(decoded_.image, dots_);
    std::cout << PlateTableRow(GetParam(), separation) << '\n';
    EXPECT_GE(separation.accuracy.at(VisionModel::Normal), kNormalAccuracyAtLeast);
    EXPECT_GE(separation.meanDeltaE, kNormalDeltaEAtLeast);
    for (VisionModel hidden :
         {VisionModel::ProtanVienot, VisionModel::DeutanVienot, VisionModel::ProtanMachado,
          VisionModel::DeutanMachado, VisionModel::LightnessOnly}) {
        EXPECT_LE(separation.accuracy.at(hidden), kHiddenAccuracyAtMost) << ShortName(hidden);
    }
}

INSTANTIATE_TEST_SUITE_P(AllPlates, CommittedPlate, ::testing::Range(1, kPlateCount + 1),
                         [](const auto& info) { return "Plate" + std::to_string(info.param); });

}  // namespace
