#include "tests/core/FollowUpObserver.h"

#include <cmath>
#include <numbers>

#include "core/FollowUpColour.h"

namespace core {

namespace {

// Mean light of the pixels of one part, as the screen gives it.
Rgb MeanLight(const FollowUpTrial& trial, const ScreenLight& screen, PixelPart part) {
    Rgb sum{0, 0, 0};
    int count = 0;
    for (std::size_t p = 0; p < trial.parts.size(); ++p) {
        if (trial.PartOf(p) != part) continue;
        for (std::size_t c = 0; c < 3; ++c) sum[c] += screen.channel[c][trial.rgba[4 * p + c]];
        ++count;
    }
    for (double& s : sum) s /= count > 0 ? count : 1;
    return Times(screen.mixing, sum);
}

Rgb Seen(const EyeMatrices& eye, const Rgb& light) {
    const double side = eye.split[0] * light[0] + eye.split[1] * light[1] + eye.split[2] * light[2];
    Rgb seen = Times(side < 0 ? eye.otherSide : eye.matrix, light);
    for (double& c : seen) c = std::max(c, 0.0);
    return seen;
}

}  // namespace

ScreenLight SrgbScreen() {
    ScreenLight screen;
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t v = 0; v < 256; ++v) screen.channel[c][v] = DecodedSrgb(v / 255.0);
    }
    return screen;
}

double ColourDifferenceSeen(const FollowUpTrial& trial, const ScreenLight& screen,
                            const FollowUpViewer& viewer) {
    const auto ring = ChromaOf(Seen(viewer.eye, MeanLight(trial, screen, PixelPart::RingDot)));
    const auto field = ChromaOf(Seen(viewer.eye, MeanLight(trial, screen, PixelPart::FieldDot)));
    return std::hypot(viewer.redGreenWeight * (ring[0] - field[0]),
                      viewer.yellowBlueWeight * (ring[1] - field[1]));
}

double BrightnessRatioSeen(const FollowUpTrial& trial, const ScreenLight& screen,
                           const FollowUpViewer& viewer) {
    const double red = LuminanceOf(Seen(viewer.eye, MeanLight(trial, screen, PixelPart::RedPatch)));
    const double green =
        LuminanceOf(Seen(viewer.eye, MeanLight(trial, screen, PixelPart::GreenPatch)));
    return std::log(viewer.redGain * std::max(red, 1e-9) / std::max(green, 1e-9));
}

double ViewerDraws::Uniform() {
    // SplitMix64.
    std::uint64_t x = (state_ += 0x9E3779B97F4A7C15ull);
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return static_cast<double>((x ^ (x >> 31)) >> 11) * 0x1.0p-53;
}

double ViewerDraws::Normal() {
    const double u = 1 - Uniform(), v = Uniform();
    return std::sqrt(-2 * std::log(u)) * std::cos(2 * std::numbers::pi * v);
}

int AnswerOf(const FollowUpTrial& trial, const ScreenLight& screen, const FollowUpViewer& viewer,
             ViewerDraws& draws) {
    const bool atRandom = viewer.answersAtRandom || draws.Uniform() < viewer.lapses;
    const int red = AnswerCode(BrightnessPatch::Red), green = AnswerCode(BrightnessPatch::Green);
    if (trial.kind == TrialKind::Brightness) {
        if (atRandom) return draws.Uniform() < 0.5 ? red : green;
        const double seen =
            BrightnessRatioSeen(trial, screen, viewer) + viewer.brightnessNoise * draws.Normal();
        return seen > 0 ? red : green;
    }
    const int guess = static_cast<int>(draws.Uniform() * 4);
    if (atRandom) return guess;
    const double d = ColourDifferenceSeen(trial, screen, viewer) / viewer.threshold;
    if (draws.Uniform() < 1 - std::exp(-std::pow(d, viewer.slope))) return trial.gap;
    return draws.Uniform() < viewer.cannotSeeShare ? CannotSeeAnswer : guess;
}

}  // namespace core
