/*
 * Checks that each answer in the built-in bank turns into a figure drawn either as text or as a
 * named picture, and that answers with no drawing are refused.
 */
#include <gtest/gtest.h>

#include "core/BuiltInBank.h"
#include "core/PlateSizes.h"
#include "tools/plategen/PlateFigures.h"

namespace plategen {

namespace {

TEST(PlateFigures, EveryPlateDrawsItsBankAnswer) {
    // Stops here if the bank and the plate count disagree, before the loop asks for answers by
    // plate number.
    ASSERT_EQ(core::BuiltInAnswerLines().size(), static_cast<std::size_t>(core::PlateCount));
    for (int n = 1; n <= core::PlateCount; ++n) {
        const PlateFigure figure = FigureForAnswer(AnswerOfPlate(n));
        EXPECT_EQ(figure.answer, AnswerOfPlate(n));
        // Exactly one way of drawing it.
        EXPECT_NE(figure.text.empty(), figure.picture.empty()) << n;
    }
}

TEST(PlateFigures, ChoosesTextOrPictureByTheAnswer) {
    struct Case {
        int plate;
        const char* text;
        const char* picture;
    };
    // Plates count from 1. The unused way of drawing must be empty.
    for (const Case& c : {Case{1, "17", ""}, Case{11, "PEACE", ""}, Case{27, "66", ""},
                          Case{4, "", "circle"}, Case{5, "", "star"}, Case{7, "", "swallow"},
                          Case{17, "", "ox"}, Case{18, "", "horse"}, Case{20, "", "tractor"},
                          Case{24, "", "sheep"}, Case{34, "", "goldfish"}, Case{35, "", "duck"}}) {
        const PlateFigure figure = FigureForAnswer(AnswerOfPlate(c.plate));
        EXPECT_EQ(figure.text, c.text) << c.plate;
        EXPECT_EQ(figure.picture, c.picture) << c.plate;
    }
}

TEST(PlateFigures, RefusesAnswersItCannotDraw) {
    EXPECT_THROW(FigureForAnswer("鹿"), std::invalid_argument);
    // Case matters: PEACE is drawn on plate 11, but its lower-case form is neither drawable text
    // nor a known picture.
    EXPECT_THROW(FigureForAnswer("peace"), std::invalid_argument);
    EXPECT_THROW(FigureForAnswer(""), std::invalid_argument);
}

}  // namespace

}  // namespace plategen
