#include "core/FollowUp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

#include "core/FollowUpColour.h"
#include "core/FollowUpPicture.h"
#include "tests/core/FollowUpObserver.h"

namespace core {
namespace {

constexpr int SmallPicture = 96;

// Mean linear colour and luminances of one part's dots, pixel by pixel, on an sRGB screen.
struct PartLight {
    Rgb mean{0, 0, 0};
    std::vector<double> luminances;
};

PartLight LightOf(const FollowUpTrial& trial, PixelPart part) {
    PartLight light;
    for (std::size_t p = 0; p < trial.parts.size(); ++p) {
        if (trial.PartOf(p) != part) continue;
        Rgb pixel{};
        for (std::size_t c = 0; c < 3; ++c) pixel[c] = DecodedSrgb(trial.rgba[4 * p + c] / 255.0);
        for (std::size_t c = 0; c < 3; ++c) light.mean[c] += pixel[c];
        light.luminances.push_back(LuminanceOf(pixel));
    }
    for (double& c : light.mean) c /= static_cast<double>(light.luminances.size());
    return light;
}

double MeanOf(const std::vector<double>& v) {
    double sum = 0;
    for (double x : v) sum += x;
    return sum / static_cast<double>(v.size());
}

double Quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v[static_cast<std::size_t>(q * static_cast<double>(v.size() - 1))];
}

// Which side of the picture's centre the ring has no dots on.
GapSide EmptySide(const FollowUpTrial& trial) {
    const double c = trial.width / 2.0;
    std::array<int, 4> ringPixelsNearAxis{};  // up, right, down, left
    for (int y = 0; y < trial.height; ++y) {
        for (int x = 0; x < trial.width; ++x) {
            if (trial.PartOf(static_cast<std::size_t>(y * trial.width + x)) != PixelPart::RingDot) {
                continue;
            }
            const double dx = x + 0.5 - c, dy = y + 0.5 - c;
            const auto side = [](GapSide s) { return static_cast<std::size_t>(s); };
            if (std::fabs(dx) < 0.05 * trial.width) {
                ++ringPixelsNearAxis[side(dy < 0 ? GapSide::Up : GapSide::Down)];
            }
            if (std::fabs(dy) < 0.05 * trial.width) {
                ++ringPixelsNearAxis[side(dx > 0 ? GapSide::Right : GapSide::Left)];
            }
        }
    }
    return static_cast<GapSide>(
        std::min_element(ringPixelsNearAxis.begin(), ringPixelsNearAxis.end()) -
        ringPixelsNearAxis.begin());
}

TEST(FollowUpPicture, RingGapIsWhereTheTrialSaysAndEveryPixelHasItsPart) {
    std::map<GapSide, int> gaps;
    for (int n = 1; n <= 12; ++n) {
        const FollowUpTrial t =
            RingPicture(7, n, SmallPicture, StepDirection(ConfusionLine::Deutan), 0.02);
        ASSERT_EQ(t.rgba.size(), static_cast<std::size_t>(4 * t.width * t.height));
        ASSERT_EQ(t.parts.size(), static_cast<std::size_t>(t.width * t.height));
        EXPECT_EQ(t.gap, GapOf(7, n));
        EXPECT_EQ(EmptySide(t), t.gap) << "trial " << n;
        ++gaps[t.gap];
        for (std::size_t p = 0; p < t.parts.size(); ++p) {
            ASSERT_TRUE(t.PartOf(p) == PixelPart::BetweenDots ||
                        t.PartOf(p) == PixelPart::RingDot || t.PartOf(p) == PixelPart::FieldDot);
            ASSERT_EQ(t.rgba[4 * p + 3], 255);
        }
    }
    EXPECT_EQ(gaps.size(), 4u) << "every side of the gap comes up";
}

// Only colour may show the ring: its dots' luminances spread as the field's do.
TEST(FollowUpPicture, RingAndFieldDotsHaveTheSameLuminances) {
    for (ConfusionLine d : {ConfusionLine::Protan, ConfusionLine::Deutan, ConfusionLine::Tritan}) {
        std::vector<double> ring, field;
        for (int n = 1; n <= 6; ++n) {
            const FollowUpTrial t = RingPicture(3, n, DefaultFollowUpPictureSize, StepDirection(d),
                                                0.8 * GamutLimit(StepDirection(d)));
            const PartLight r = LightOf(t, PixelPart::RingDot), f = LightOf(t, PixelPart::FieldDot);
            ring.insert(ring.end(), r.luminances.begin(), r.luminances.end());
            field.insert(field.end(), f.luminances.begin(), f.luminances.end());
        }
        EXPECT_NEAR(MeanOf(ring), MeanOf(field), 0.02 * MeanOf(field));
        for (double q : {0.1, 0.5, 0.9}) {
            EXPECT_NEAR(Quantile(ring, q), Quantile(field, q), 0.04 * MeanOf(field)) << q;
        }
        EXPECT_GT(Quantile(field, 0.9) / Quantile(field, 0.1), 1.3) << "the noise is there";
    }
}

// A step of a fraction of one code value still reaches the mean colour: each dot is rounded
// up or down on its own.
TEST(FollowUpPicture, MeanStepIsTheRequestedOneFinerThanOneCodeValue) {
    for (double step : {0.0004, 0.0011, 0.0047}) {
        double measured = 0;
        constexpr int Pictures = 8;
        for (int n = 1; n <= Pictures; ++n) {
            const FollowUpTrial t = RingPicture(11, n, DefaultFollowUpPictureSize,
                                                StepDirection(ConfusionLine::Protan), step);
            measured += UvDistance(LightOf(t, PixelPart::RingDot).mean,
                                   LightOf(t, PixelPart::FieldDot).mean);
        }
        // One code value of one channel at this grey moves the colour by about 0.001.
        EXPECT_NEAR(measured / Pictures, step, 0.00025) << step;
    }
}

TEST(FollowUpPicture, BrightnessPatchesLightTheirShareOfFullPrimaries) {
    const FollowUpTrial t = BrightnessPicture(5, 3, DefaultFollowUpPictureSize, 101, 37);
    EXPECT_EQ(t.kind, TrialKind::Brightness);
    std::map<PixelPart, std::pair<int, int>> litAndAll;  // by part
    for (std::size_t p = 0; p < t.parts.size(); ++p) {
        const std::uint8_t r = t.rgba[4 * p], g = t.rgba[4 * p + 1], b = t.rgba[4 * p + 2];
        const PixelPart part = t.PartOf(p);
        if (part == PixelPart::BetweenDots) continue;
        ASSERT_TRUE(part == PixelPart::RedPatch || part == PixelPart::GreenPatch);
        ASSERT_EQ(b, 0);
        ASSERT_TRUE((r == 0 || r == 255) && (g == 0 || g == 255) && !(r && g));
        if (part == PixelPart::RedPatch) {
            ASSERT_EQ(g, 0);
        }
        if (part == PixelPart::GreenPatch) {
            ASSERT_EQ(r, 0);
        }
        litAndAll[part].first += (r || g) ? 1 : 0;
        ++litAndAll[part].second;
    }
    const auto [redLit, red] = litAndAll[PixelPart::RedPatch];
    const auto [greenLit, green] = litAndAll[PixelPart::GreenPatch];
    EXPECT_EQ(redLit * LitLevels, 101 * red);
    EXPECT_EQ(greenLit * LitLevels, 37 * green);
}

TEST(FollowUpPicture, SameSeedAndNumberGiveTheSamePicture) {
    const auto d = StepDirection(ConfusionLine::Tritan);
    EXPECT_EQ(RingPicture(9, 4, SmallPicture, d, 0.01).rgba,
              RingPicture(9, 4, SmallPicture, d, 0.01).rgba);
    EXPECT_NE(RingPicture(9, 4, SmallPicture, d, 0.01).rgba,
              RingPicture(9, 5, SmallPicture, d, 0.01).rgba);
    EXPECT_NE(RingPicture(9, 4, SmallPicture, d, 0.01).rgba,
              RingPicture(10, 4, SmallPicture, d, 0.01).rgba);
}

// A simulated normal eye on sRGB, to drive the follow-up.
std::vector<int> RunOf(FollowUp& followUp, const FollowUpViewer& viewer, std::uint64_t seed) {
    ViewerDraws draws(seed);
    const ScreenLight screen = SrgbScreen();
    while (!followUp.Finished()) {
        const FollowUpTrial t = followUp.Next();
        followUp.Answer(AnswerOf(t, screen, viewer, draws));
    }
    return followUp.Answers();
}

// The codes the page and a stored follow-up give answers by name each side and patch once, and
// "cannot see" none of them.
TEST(FollowUpTrial, AnswerCodesNameEachSideAndPatchOnce) {
    for (GapSide side : {GapSide::Up, GapSide::Right, GapSide::Down, GapSide::Left}) {
        EXPECT_EQ(GapSideOfAnswer(AnswerCode(side)), side);
    }
    for (BrightnessPatch patch : {BrightnessPatch::Red, BrightnessPatch::Green}) {
        EXPECT_EQ(PatchOfAnswer(AnswerCode(patch)), patch);
    }
    for (int code : {CannotSeeAnswer, -2, 4}) EXPECT_FALSE(GapSideOfAnswer(code)) << code;
    for (int code : {CannotSeeAnswer, 0, 3}) EXPECT_FALSE(PatchOfAnswer(code)) << code;
}

TEST(FollowUp, RefusesOutOfTurnCallsAndAnswersTheTrialDoesNotTake) {
    FollowUp followUp(1, SmallPicture);
    EXPECT_THROW(followUp.Answer(0), std::logic_error);
    EXPECT_THROW(followUp.Answer(GapSide::Up), std::logic_error);
    const FollowUpTrial first = followUp.Next();
    EXPECT_THROW(followUp.Next(), std::logic_error);
    EXPECT_EQ(first.kind, TrialKind::Ring);
    EXPECT_TRUE(first.catchTrial) << "the first trial shows what to look for";
    for (int bad : {-2, 4, 7}) EXPECT_THROW(followUp.Answer(bad), std::invalid_argument);
    EXPECT_THROW(followUp.Answer(BrightnessPatch::Red), std::invalid_argument);
    followUp.Answer(first.gap.value);
    EXPECT_THROW(followUp.Answer(first.gap.value), std::logic_error);
    // Find a brightness trial: it takes 1 or 2 only, or a patch.
    for (FollowUpTrial t = followUp.Next();; t = followUp.Next()) {
        if (t.kind == TrialKind::Brightness) {
            for (int bad : {CannotSeeAnswer, 0, 3})
                EXPECT_THROW(followUp.Answer(bad), std::invalid_argument);
            EXPECT_THROW(followUp.Answer(GapSide::Right), std::invalid_argument);
            EXPECT_THROW(followUp.AnswerCannotSee(), std::invalid_argument);
            followUp.Answer(BrightnessPatch::Red);
            break;
        }
        followUp.Answer(t.gap.value);
    }
    EXPECT_EQ(followUp.Answers().back(), AnswerCode(BrightnessPatch::Red));
    EXPECT_THROW(FollowUp(1, 8), std::invalid_argument);
    EXPECT_THROW(followUp.CombineWithPlates({1, 2}), std::invalid_argument);
}

TEST(FollowUp, EndsWithinNinetyTrialsAndRefusesMoreThen) {
    FollowUp followUp(2, SmallPicture);
    FollowUpViewer slow;  // a tired eye on a dim screen: thresholds three times a young normal's
    slow.threshold *= 3;
    const std::vector<int> answers = RunOf(followUp, slow, 5);
    EXPECT_LE(answers.size(), static_cast<std::size_t>(MostFollowUpTrials));
    EXPECT_THROW(followUp.Next(), std::logic_error);
    EXPECT_EQ(followUp.Finding().trials, static_cast<int>(answers.size()));
    // Answering every ring trial "cannot see" and every brightness trial "red" still ends.
    FollowUp blind(3, SmallPicture);
    while (!blind.Finished()) {
        if (blind.Next().kind == TrialKind::Ring) {
            blind.AnswerCannotSee();
        } else {
            blind.Answer(BrightnessPatch::Red);
        }
    }
    EXPECT_LE(blind.Answers().size(), static_cast<std::size_t>(MostFollowUpTrials));
    EXPECT_EQ(blind.Finding().type, LikelyType::Unreliable);
}

TEST(FollowUp, SameSeedAndAnswersGiveTheSameTrialsAndResumeWhereTheyStood) {
    FollowUpViewer deutan;
    deutan.eye.matrix = DeuteranomalyBySeverity[5];
    FollowUp whole(42, SmallPicture);
    const std::vector<int> answers = RunOf(whole, deutan, 9);
    FollowUp again(42, SmallPicture);
    EXPECT_EQ(RunOf(again, deutan, 9), answers);

    const FollowUp resumed = FollowUp::Resumed(42, {}, answers, SmallPicture);
    EXPECT_TRUE(resumed.Finished());
    EXPECT_EQ(resumed.Answers(), answers);
    EXPECT_EQ(resumed.Finding().type, whole.Finding().type);
    EXPECT_EQ(resumed.Finding().extent, whole.Finding().extent);
    EXPECT_DOUBLE_EQ(resumed.Finding().thresholds[1].measured,
                     whole.Finding().thresholds[1].measured);

    // Halfway: the next trial is the one the uninterrupted run showed.
    const std::vector<int> half(answers.begin(), answers.begin() + 20);
    FollowUp halfway = FollowUp::Resumed(42, {}, half, SmallPicture);
    FollowUp replay(42, SmallPicture);
    for (int a : half) {
        replay.Next();
        replay.Answer(a);
    }
    const FollowUpTrial expected = replay.Next();
    const FollowUpTrial next = halfway.Next();
    EXPECT_EQ(next.rgba, expected.rgba);
    EXPECT_EQ(next.number, 21);

    std::vector<int> tooMany = answers;
    tooMany.push_back(0);
    EXPECT_THROW(FollowUp::Resumed(42, {}, tooMany, SmallPicture), std::invalid_argument);
    EXPECT_THROW(FollowUp::Resumed(42, {}, {9}, SmallPicture), std::invalid_argument);
}

}  // namespace
}  // namespace core
