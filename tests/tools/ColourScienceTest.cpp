/*
 * Checks colour arithmetic against known numbers: sRGB values are decoded to linear light, passed
 * through a vision model where one is under test, and turned into Lab, where differences are
 * measured. The parameterised fixtures hold no state and only carry the case. The simulations take
 * linear values, so only the Lab cases and the transfer test start from encoded sRGB.
 */
#include <gtest/gtest.h>

#include <string>

#include "tools/plategen/ColourScience.h"
#include "tools/plategen/VisionModels.h"

namespace plategen {

namespace {

// One case: the encoded sRGB input, the Lab it must give, and a name that becomes part of the
// test's name, so it must be unique and alphanumeric.
struct LabCase {
    const char* name;
    Vec3 srgb;
    Vec3 lab;
};

class KnownLab : public ::testing::TestWithParam<LabCase> {};

// Reference values of the sRGB primaries and white in CIELAB (D65).
TEST_P(KnownLab, SrgbConvertsToItsPublishedLab) {
    const Vec3 lab = LinearRgbToLab(SrgbToLinear(GetParam().srgb));
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(lab[i], GetParam().lab[i], 0.05) << i;
}

INSTANTIATE_TEST_SUITE_P(Primaries, KnownLab,
                         ::testing::Values(LabCase{"White", {1, 1, 1}, {100.0, 0.0, 0.0}},
                                           LabCase{"Black", {0, 0, 0}, {0.0, 0.0, 0.0}},
                                           LabCase{"Red", {1, 0, 0}, {53.24, 80.09, 67.20}},
                                           LabCase{"Green", {0, 1, 0}, {87.73, -86.18, 83.18}},
                                           LabCase{"Blue", {0, 0, 1}, {32.30, 79.19, -107.86}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SrgbTransfer, DecodingThenEncodingGivesBackEveryByteValue) {
    for (int byte = 0; byte <= 255; ++byte) {
        const double encoded = byte / 255.0;
        EXPECT_NEAR(LinearToSrgb(SrgbToLinear(encoded)), encoded, 1e-12) << byte;
    }
    // 0.04045 is the last encoded value on the straight part of the sRGB curve, so dividing by
    // 12.92 is exact here; 0.5 then checks the power part.
    EXPECT_DOUBLE_EQ(SrgbToLinear(0.04045), 0.04045 / 12.92);
    EXPECT_NEAR(SrgbToLinear(0.5), 0.21404, 1e-5);
}

class Dichromat : public ::testing::TestWithParam<VisionModel> {};

// Each simulation keeps neutral greys, and a pure change of red against green along its
// confusion line is lost on it while a normal eye sees it clearly.
TEST_P(Dichromat, KeepsGreysAndLosesItsConfusionDirection) {
    const Vec3 grey{0.4, 0.4, 0.4};
    const Vec3 seen = SimulateLinear(GetParam(), grey);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], 0.4, 0.002);

    // Confusion direction of each Vienot matrix: red up, green down at the matrix's ratio.
    const double greenPerRed =
        GetParam() == VisionModel::ProtanVienot ? -0.11238 / 0.88762 : -0.29275 / 0.70725;
    // Blue has to move too, by what the matrix's third row would otherwise add from red and green.
    // For the protanope green per red is -0.1266 and blue per red -0.0045, so the shifted colour
    // is about (0.7, 0.362, 0.3986), which must look like the grey (0.4, 0.4, 0.4).
    const double blue = GetParam() == VisionModel::ProtanVienot ? -0.00401 * (1 - greenPerRed)
                                                                : 0.02234 * (1 - greenPerRed);
    const Vec3 shifted{0.4 + 0.3, 0.4 + 0.3 * greenPerRed, 0.4 + 0.3 * blue};
    EXPECT_LT(DeltaEab(LinearRgbToLab(SimulateLinear(GetParam(), shifted)),
                       LinearRgbToLab(SimulateLinear(GetParam(), grey))),
              0.01);
    EXPECT_GT(DeltaEab(LinearRgbToLab(shifted), LinearRgbToLab(grey)), 15.0);
}

INSTANTIATE_TEST_SUITE_P(Vienot, Dichromat,
                         ::testing::Values(VisionModel::ProtanVienot, VisionModel::DeutanVienot),
                         [](const auto& info) {
                             return info.param == VisionModel::ProtanVienot ? "Protan" : "Deutan";
                         });

TEST(VisionModel, MachadoMatricesDarkenRedForProtansMoreThanForDeutans) {
    const Vec3 red{1, 0, 0};
    const double protan = LinearRgbToLab(SimulateLinear(VisionModel::ProtanMachado, red))[0];
    const double deutan = LinearRgbToLab(SimulateLinear(VisionModel::DeutanMachado, red))[0];
    EXPECT_LT(protan, deutan);
    EXPECT_LT(protan, LinearRgbToLab(red)[0]);
}

TEST(VisionModel, LightnessOnlyKeepsLStarAlone) {
    const Vec3 colour{0.2, 0.5, 0.1};
    const std::vector<double> features = PerceivedFeatures(VisionModel::LightnessOnly, colour);
    // The size is asserted first because the next line reads element 0, which an empty result
    // would not have.
    ASSERT_EQ(features.size(), 1u);
    EXPECT_DOUBLE_EQ(features[0], LinearRgbToLab(colour)[0]);
}

}  // namespace

}  // namespace plategen
