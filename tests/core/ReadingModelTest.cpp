#include <gtest/gtest.h>

#include <numeric>

#include "core/ReadingModel.h"

namespace core {

namespace {

PartContrasts Everywhere(double contrast) {
    PartContrasts c;
    c.normal = contrast;
    c.protan.fill(contrast);
    c.deutan.fill(contrast);
    c.tritan = contrast;
    return c;
}

TEST(SeenProbability, RisesLinearlyFromVanishedToReadable) {
    EXPECT_EQ(SeenProbability(0.0), 0.0);
    EXPECT_EQ(SeenProbability(7.99), 0.0);
    EXPECT_DOUBLE_EQ(SeenProbability(11.5), 0.5);
    EXPECT_EQ(SeenProbability(15.0), 1.0);
    EXPECT_EQ(SeenProbability(40.0), 1.0);
}

TEST(PartContrasts, AreLookedUpByTypeAndSeverityAndRefuseOthers) {
    PartContrasts c;
    c.normal = 30;
    c.protan[0] = 21;
    c.deutan[9] = 5;
    c.tritan = 4;
    EXPECT_EQ(c.For({ObserverType::Normal, 0}), 30);
    EXPECT_EQ(c.For({ObserverType::Protan, 1}), 21);
    EXPECT_EQ(c.For({ObserverType::Deutan, 10}), 5);
    EXPECT_EQ(c.For({ObserverType::Tritan, 10}), 4);
    EXPECT_THROW(c.For({ObserverType::Protan, 0}), std::out_of_range);
    EXPECT_THROW(c.For({ObserverType::Deutan, 11}), std::out_of_range);
    EXPECT_THROW(c.For({ObserverType::Normal, 3}), std::out_of_range);
    EXPECT_THROW(c.For({ObserverType::Tritan, 5}), std::out_of_range);
}

TEST(ReadingOfParts, KeepsTheSeenPartsCharactersInTheAnswersOrder) {
    const std::vector<FigurePart> parts{{0x1u, {}}, {0x2u, {}}, {0x4u, {}}};
    EXPECT_EQ(ReadingOfParts("698", parts, 0x2u), "9");
    EXPECT_EQ(ReadingOfParts("698", parts, 0x5u), "68");
    EXPECT_EQ(ReadingOfParts("698", parts, 0x7u), "698");
    EXPECT_EQ(ReadingOfParts("698", parts, 0x0u), "");
    EXPECT_EQ(ReadingOfParts("金鱼", {{WholeAnswer, {}}}, 0x1u), "金鱼");
}

struct ChoiceCase {
    const char* name;
    double contrast;     // of the one-part figure, for every observer
    double rightChance;  // of choosing the answer
};

class OnePartPlate : public ::testing::TestWithParam<ChoiceCase> {};

// 1 from ReadableFrom on, 1 in 3 below VanishesBelow, linear between, 1 % answered at random.
TEST_P(OnePartPlate, IsReadRightByItsContrastWithALapse) {
    const std::vector<FigurePart> parts{{WholeAnswer, Everywhere(GetParam().contrast)}};
    const auto chances =
        OptionProbabilities(parts, "17", {"22", "27", "17"}, {ObserverType::Protan, 5});
    EXPECT_NEAR(chances[2], GetParam().rightChance, 1e-12);
    EXPECT_NEAR(chances[0], chances[1], 1e-12);
    EXPECT_NEAR(std::accumulate(chances.begin(), chances.end(), 0.0), 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Contrasts, OnePartPlate,
                         ::testing::Values(ChoiceCase{"Readable", 20.0, 0.99 + 0.01 / 3},
                                           ChoiceCase{"Vanished", 3.0, 1.0 / 3},
                                           ChoiceCase{"HalfWay", 11.5,
                                                      0.99 * (0.5 + 0.5 / 3) + 0.01 / 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(OptionProbabilities, FollowWhatTheSeenPartsSpell) {
    // "698": the 6 is readable, the 9 half seen, the 8 gone.
    const std::vector<FigurePart> parts{
        {0x1u, Everywhere(30)}, {0x2u, Everywhere(11.5)}, {0x4u, Everywhere(2)}};
    const auto chances =
        OptionProbabilities(parts, "698", {"9", "6", "698"}, {ObserverType::Deutan, 8});
    // "6" alone is offered; "69" is not, so seeing both is a guess among the three.
    const double guess = 0.5 / 3;
    EXPECT_NEAR(chances[1], 0.99 * (0.5 + guess) + 0.01 / 3, 1e-12);
    EXPECT_NEAR(chances[0], 0.99 * guess + 0.01 / 3, 1e-12);
    EXPECT_NEAR(chances[2], 0.99 * guess + 0.01 / 3, 1e-12);
}

}  // namespace

}  // namespace core
