#include "core/FollowUpModel.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "core/AssessmentModel.h"
#include "core/FollowUpColour.h"

namespace core {

namespace {

// Normal eyes see a step along the tritan line less well than the CIELAB distance says: young
// normals' tritan thresholds are about 1.3 times their protan and deutan ones.
constexpr double TritanWeight = 0.75;
// Spread of the thresholds' pattern among normal eyes and screens (natural log): individual
// balance of red-green against yellow-blue sensitivity, about 15 %, and what a short
// measurement leaves uncertain.
constexpr double PatternSpread = 0.22;
// Spread of the brightness balance among normal eyes (about ±10 %) and displays' primaries.
constexpr double BrightnessSpread = 0.12;
// The step over which the observers' sensitivities are taken (u'v' units): small enough to be
// linear, large enough to be exact in doubles.
constexpr double ProbeStep = 0.01;

double ChromaDistanceSeen(const LinearRgbMatrix& eye, const std::array<double, 2>& direction) {
    const std::array<double, 2> a = ChromaOf(Times(eye, ColourAtStep(direction, 0, GreyLuminance)));
    const std::array<double, 2> b =
        ChromaOf(Times(eye, ColourAtStep(direction, ProbeStep, GreyLuminance)));
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// Luminance of each primary as the eye sees it, red over green, against normal vision's.
double BrightnessRatioOf(const LinearRgbMatrix& eye) {
    const double red = LuminanceOf(Times(eye, {1, 0, 0})) / LuminanceOf({1, 0, 0});
    const double green = LuminanceOf(Times(eye, {0, 1, 0})) / LuminanceOf({0, 1, 0});
    return red / green;
}

// Σ_x likelihood(x) · N(x - (z + shift); spread) for every grid point z of the same grid.
std::vector<double> Smoothed(const std::vector<double>& likelihood, double gridStep, double shift,
                             double spread) {
    const int n = static_cast<int>(likelihood.size());
    const int reach = static_cast<int>(4 * spread / gridStep) + 1;
    const int offset = static_cast<int>(std::floor(shift / gridStep));
    std::vector<double> kernel;
    for (int k = -reach; k <= reach + 1; ++k) {
        const double d = ((offset + k) * gridStep - shift) / spread;
        kernel.push_back(std::exp(-0.5 * d * d) * gridStep /
                         (spread * std::sqrt(2 * std::numbers::pi)));
    }
    std::vector<double> out(likelihood.size(), 0.0);
    for (int z = 0; z < n; ++z) {
        double sum = 0;
        for (int k = -reach; k <= reach + 1; ++k) {
            const int x = std::clamp(z + offset + k, 0, n - 1);  // beyond the grid: its edge
            sum += likelihood[static_cast<std::size_t>(x)] *
                   kernel[static_cast<std::size_t>(k + reach)];
        }
        out[static_cast<std::size_t>(z)] = sum;
    }
    return out;
}

double LogOf(double x) {
    return std::log(std::max(x, 1e-300));
}

}  // namespace

ExpectedPattern ExpectedPatternOf(const Observer& observer) {
    const LinearRgbMatrix& eye = MachadoMatrixOf(observer);
    const double tritan =
        TritanWeight * ChromaDistanceSeen(eye, StepDirection(FollowUpDirection::Tritan));
    ExpectedPattern pattern;
    // The threshold is inversely proportional to the difference seen per unit step.
    pattern.protanOverTritan =
        std::log(tritan / ChromaDistanceSeen(eye, StepDirection(FollowUpDirection::Protan)));
    pattern.deutanOverTritan =
        std::log(tritan / ChromaDistanceSeen(eye, StepDirection(FollowUpDirection::Deutan)));
    pattern.brightness = -std::log(BrightnessRatioOf(eye));
    if (observer.type == ObserverType::Tritan) {
        // Machado's tritan matrix only compresses yellow-blue; the tritanope sees none of it.
        const ExpectedPattern normal = ExpectedPatternOf({ObserverType::Normal, 0});
        pattern.protanOverTritan = normal.protanOverTritan;
        pattern.deutanOverTritan = normal.deutanOverTritan;
        pattern.tritanBeyondGamut = true;
    }
    return pattern;
}

std::vector<double> FollowUpLogLikelihoods(const FollowUpMeasurements& measured) {
    const std::vector<double> protan = measured.protan->Probabilities();
    const std::vector<double> deutan = measured.deutan->Probabilities();
    const std::vector<double> tritan = measured.tritan->Probabilities();
    const std::vector<double> brightness = measured.brightness->Probabilities();
    const GridPosterior& grid = *measured.tritan;
    const double step = grid.Step();
    std::vector<double> logs;
    static const std::vector<ExpectedPattern> patterns = [] {
        std::vector<ExpectedPattern> all;
        for (const Observer& observer : AssessedObservers())
            all.push_back(ExpectedPatternOf(observer));
        return all;
    }();
    for (const ExpectedPattern& pattern : patterns) {
        const std::vector<double> p =
            Smoothed(protan, step, pattern.protanOverTritan, PatternSpread);
        const std::vector<double> d =
            Smoothed(deutan, step, pattern.deutanOverTritan, PatternSpread);
        // z: the tritan threshold (the tritanope's would-be one, for whom any threshold beyond
        // the gamut fits), flat over the grid.
        double sum = 0;
        for (std::size_t z = 0; z < tritan.size(); ++z) {
            const double t = pattern.tritanBeyondGamut ? tritan.back() : tritan[z];
            sum += t * p[z] * d[z] / static_cast<double>(tritan.size());
        }
        double bright = 0;
        const GridPosterior& b = *measured.brightness;
        for (int i = 0; i < b.Count(); ++i) {
            const double e = (b.At(i) - pattern.brightness) / BrightnessSpread;
            bright += brightness[static_cast<std::size_t>(i)] * std::exp(-0.5 * e * e);
        }
        logs.push_back(LogOf(sum) + LogOf(bright));
    }
    return logs;
}

std::pair<double, double> NormalRangeOf(double protanOrDeutanOverTritan, double logTritan) {
    return {logTritan + protanOrDeutanOverTritan - 2 * PatternSpread,
            logTritan + protanOrDeutanOverTritan + 2 * PatternSpread};
}

}  // namespace core
