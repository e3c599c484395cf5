// How far the brightness balance alone could type mild and moderate weaknesses: the bound's
// table docs/follow-up.md shows, and that the bound behaves as a bound.

#include <gtest/gtest.h>

#include <iostream>

#include "tests/tools/DocsTable.h"
#include "tests/tools/FollowUpTypingBound.h"

namespace plategen {

namespace {

// More displays or users to keep within MostTypedWrong can only narrow what is typed right; a
// stronger weakness moves the balance further and can only widen it.
TEST(FollowUpTypingBound, NarrowsWithDisplaysAndWidensWithSeverity) {
    for (ObserverFamily family : {ObserverFamily::Modelled, ObserverFamily::Calibrated}) {
        TypingBound weaker;
        for (int tenths = 3; tenths <= 7; ++tenths) {
            const TypingBound srgb = BalanceAloneBound(family, tenths, {DisplayModel::Srgb});
            const TypingBound every = BalanceAloneBound(family, tenths, AllDisplayModels());
            const TypingBound both = BalanceAloneBound(family, tenths, AllDisplayModels(), true);
            EXPECT_LE(every.protanRight, srgb.protanRight) << tenths;
            EXPECT_LE(every.deutanRight, srgb.deutanRight) << tenths;
            EXPECT_LE(both.protanRight, every.protanRight) << tenths;
            EXPECT_LE(both.deutanRight, every.deutanRight) << tenths;
            // Without the bias of judging by eye, normal eyes' balances spread less.
            const TypingBound byLuminance = BalanceAloneBound(
                family, tenths, AllDisplayModels(), false, BrightnessJudgement::ByLuminance);
            EXPECT_GE(byLuminance.protanRight, every.protanRight - 0.01) << tenths;
            EXPECT_GE(byLuminance.deutanRight, every.deutanRight - 0.01) << tenths;
            EXPECT_GE(every.protanRight, weaker.protanRight - 0.01) << tenths;
            EXPECT_GE(every.deutanRight, weaker.deutanRight - 0.01) << tenths;
            weaker = every;
        }
        // A dichromat's balance leaves no doubt on any display.
        const TypingBound dichromat = BalanceAloneBound(family, 10, AllDisplayModels());
        EXPECT_GE(dichromat.protanRight, 0.97);
        EXPECT_GE(dichromat.deutanRight, 0.97);
    }
}

TEST(FollowUpTypingBound, DocsShowTheBound) {
    const std::string marker = "<!-- typing bound table -->";
    const std::string table = TypingBoundTable();
    std::cout << marker << "\n```\n" << table << "```\n";
    EXPECT_EQ(DocsTableAfter(FOLLOW_UP_DOCS, marker), table)
        << "renew the table after " << marker << " in docs/follow-up.md with the one printed";
}

}  // namespace

}  // namespace plategen
