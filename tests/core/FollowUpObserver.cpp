#include "tests/core/FollowUpObserver.h"

#include <algorithm>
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

std::array<double, 2> UvOf(const Rgb& linear) {
    const double x = 0.4124564 * linear[0] + 0.3575761 * linear[1] + 0.1804375 * linear[2];
    const double y = 0.2126729 * linear[0] + 0.7151522 * linear[1] + 0.0721750 * linear[2];
    const double z = 0.0193339 * linear[0] + 0.1191920 * linear[1] + 0.9503041 * linear[2];
    const double d = std::max(x + 15 * y + 3 * z, 1e-12);
    return {4 * x / d, 9 * y / d};
}

double Dot(const std::array<double, 2>& a, const std::array<double, 2>& b) {
    return a[0] * b[0] + a[1] * b[1];
}

}  // namespace

UvEllipse EllipseOf(double redGreen, double tritan) {
    std::array<double, 2> protan = StepDirection(ConfusionLine::Protan);
    const std::array<double, 2> deutan = StepDirection(ConfusionLine::Deutan);
    const std::array<double, 2> tritanLine = StepDirection(ConfusionLine::Tritan);
    if (Dot(protan, deutan) < 0) protan = {-protan[0], -protan[1]};
    // The axis between the protan and deutan lines, and the one across it.
    std::array<double, 2> axis{protan[0] + deutan[0], protan[1] + deutan[1]};
    const double length = std::hypot(axis[0], axis[1]);
    axis = {axis[0] / length, axis[1] / length};
    const std::array<double, 2> across{-axis[1], axis[0]};
    // along·c² + acrossWeight·s² = 1/T² along a line at angle (c, s) to the axis, for the
    // red-green lines and for the tritan one.
    const double c1 = Dot(protan, axis), s1 = Dot(protan, across);
    const double c2 = Dot(tritanLine, axis), s2 = Dot(tritanLine, across);
    const double r1 = 1 / (redGreen * redGreen), r2 = 1 / (tritan * tritan);
    const double det = c1 * c1 * s2 * s2 - s1 * s1 * c2 * c2;
    const double along = (r1 * s2 * s2 - r2 * s1 * s1) / det;
    const double acrossWeight = std::max((r2 * c1 * c1 - r1 * c2 * c2) / det, 1e-3 * along);
    UvEllipse e;
    e.uu = along * axis[0] * axis[0] + acrossWeight * across[0] * across[0];
    e.uv = along * axis[0] * axis[1] + acrossWeight * across[0] * across[1];
    e.vv = along * axis[1] * axis[1] + acrossWeight * across[1] * across[1];
    return e;
}

ScreenLight SrgbScreen() {
    ScreenLight screen;
    for (std::size_t c = 0; c < 3; ++c) {
        for (std::size_t v = 0; v < 256; ++v) screen.channel[c][v] = DecodedSrgb(v / 255.0);
    }
    return screen;
}

double ColourDifferenceSeen(const FollowUpTrial& trial, const ScreenLight& screen,
                            const FollowUpViewer& viewer) {
    if (viewer.inUv) {
        const auto ring = UvOf(Seen(viewer.eye, MeanLight(trial, screen, PixelPart::RingDot)));
        const auto field = UvOf(Seen(viewer.eye, MeanLight(trial, screen, PixelPart::FieldDot)));
        const double du = ring[0] - field[0], dv = ring[1] - field[1];
        const UvEllipse& e = viewer.ellipse;
        return std::sqrt(std::max(0.0, e.uu * du * du + 2 * e.uv * du * dv + e.vv * dv * dv));
    }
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
        if (atRandom || viewer.guessesBrightness) return draws.Uniform() < 0.5 ? red : green;
        const double seen =
            BrightnessRatioSeen(trial, screen, viewer) + viewer.brightnessNoise * draws.Normal();
        return seen > 0 ? red : green;
    }
    const int guess = static_cast<int>(draws.Uniform() * 4);
    if (atRandom) return guess;
    const double d =
        ColourDifferenceSeen(trial, screen, viewer) / (viewer.inUv ? 1.0 : viewer.threshold);
    if (draws.Uniform() < 1 - std::exp(-std::pow(d, viewer.slope))) return trial.gap;
    return draws.Uniform() < viewer.cannotSeeShare ? CannotSeeAnswer : guess;
}

}  // namespace core
