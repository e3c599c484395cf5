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
// Share of its largest value below which the tritan posterior is left out of the sums.
constexpr double NegligibleShare = 1e-9;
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

// A Gaussian of `spread` around `shift` on a grid of step `gridStep`: weights for the offsets
// from `first` (in grid steps) on.
struct Kernel {
    int first = 0;
    std::vector<double> weights;
};

Kernel KernelOf(double gridStep, double shift, double spread) {
    const int reach = static_cast<int>(4 * spread / gridStep) + 1;
    const int offset = static_cast<int>(std::floor(shift / gridStep));
    Kernel kernel{offset - reach, {}};
    for (int k = kernel.first; k <= offset + reach + 1; ++k) {
        const double d = (k * gridStep - shift) / spread;
        kernel.weights.push_back(std::exp(-0.5 * d * d) * gridStep /
                                 (spread * std::sqrt(2 * std::numbers::pi)));
    }
    return kernel;
}

// Σ_x likelihood(x) · kernel(x - z) for the grid points z from `from` up to `to` (excluded);
// 0 elsewhere. Beyond the grid, the likelihood is its edge's.
std::vector<double> Smoothed(const std::vector<double>& likelihood, const Kernel& kernel, int from,
                             int to) {
    const int n = static_cast<int>(likelihood.size());
    const int taps = static_cast<int>(kernel.weights.size());
    // The likelihood padded with its edge values wherever the kernel reaches beyond the grid.
    const int lowest = from + kernel.first, highest = to - 1 + kernel.first + taps - 1;
    std::vector<double> padded;
    for (int x = lowest; x <= highest; ++x) {
        padded.push_back(likelihood[static_cast<std::size_t>(std::clamp(x, 0, n - 1))]);
    }
    std::vector<double> out(likelihood.size(), 0.0);
    for (int z = from; z < to; ++z) {
        const double* x = padded.data() + (z - from);
        double sum = 0;
        for (int k = 0; k < taps; ++k) sum += x[k] * kernel.weights[static_cast<std::size_t>(k)];
        out[static_cast<std::size_t>(z)] = sum;
    }
    return out;
}

// What each assessed observer's measurements should look like, on the estimators' grids.
struct ObserverModel {
    ExpectedPattern pattern;
    Kernel protan, deutan;
    std::vector<double> brightness;  // weight of each point of equality
};

const std::vector<ObserverModel>& ObserverModels(const GridPosterior& thresholds,
                                                 const GridPosterior& brightness) {
    static const std::vector<ObserverModel> models = [&] {
        std::vector<ObserverModel> all;
        for (const Observer& observer : AssessedObservers()) {
            ObserverModel model;
            model.pattern = ExpectedPatternOf(observer);
            model.protan =
                KernelOf(thresholds.Step(), model.pattern.protanOverTritan, PatternSpread);
            model.deutan =
                KernelOf(thresholds.Step(), model.pattern.deutanOverTritan, PatternSpread);
            for (int i = 0; i < brightness.Count(); ++i) {
                const double e = (brightness.At(i) - model.pattern.brightness) / BrightnessSpread;
                model.brightness.push_back(std::exp(-0.5 * e * e));
            }
            all.push_back(std::move(model));
        }
        return all;
    }();
    return models;
}

double LogOf(double x) {
    return std::log(std::max(x, 1e-300));
}

}  // namespace

ExpectedPattern ExpectedPatternOf(const Observer& observer) {
    const LinearRgbMatrix& eye = MachadoMatrixOf(observer);
    const double tritan = TritanWeight *
                          ChromaDistanceSeen(eye, StepDirection(ConfusionLine::Tritan)) /
                          (IsRedGreen(observer.type) ? RedGreenTritanRaise : 1.0);
    ExpectedPattern pattern;
    // The threshold is inversely proportional to the difference seen per unit step.
    pattern.protanOverTritan =
        std::log(tritan / ChromaDistanceSeen(eye, StepDirection(ConfusionLine::Protan)));
    pattern.deutanOverTritan =
        std::log(tritan / ChromaDistanceSeen(eye, StepDirection(ConfusionLine::Deutan)));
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
    // Where the tritan threshold's posterior is negligible, so is every term of the sum.
    const double top = *std::max_element(tritan.begin(), tritan.end());
    int from = 0, to = static_cast<int>(tritan.size());
    while (tritan[static_cast<std::size_t>(from)] < NegligibleShare * top) ++from;
    while (tritan[static_cast<std::size_t>(to - 1)] < NegligibleShare * top) --to;
    const int last = static_cast<int>(brightness.size()) - 1;
    const int moved =
        static_cast<int>(std::lround(measured.brightnessMoved / measured.brightness->Step()));
    std::vector<double> logs;
    for (const ObserverModel& model : ObserverModels(*measured.tritan, *measured.brightness)) {
        // z: the tritan threshold (the tritanope's would-be one, for whom any threshold beyond
        // the gamut fits), flat over the grid.
        const bool beyond = model.pattern.tritanBeyondGamut;
        const int zFrom = beyond ? 0 : from;
        const int zTo = beyond ? static_cast<int>(tritan.size()) : to;
        const std::vector<double> p = Smoothed(protan, model.protan, zFrom, zTo);
        const std::vector<double> d = Smoothed(deutan, model.deutan, zFrom, zTo);
        double sum = 0;
        for (int z = zFrom; z < zTo; ++z) {
            const auto i = static_cast<std::size_t>(z);
            sum += (beyond ? tritan.back() : tritan[i]) * p[i] * d[i];
        }
        double bright = 0;
        for (int i = 0; i < last + 1; ++i) {
            // The posterior moved by `moved` steps puts the weight of point i on point i + moved.
            const int seen = std::clamp(i + moved, 0, last);
            bright += brightness[static_cast<std::size_t>(i)] *
                      model.brightness[static_cast<std::size_t>(seen)];
        }
        logs.push_back(LogOf(sum / static_cast<double>(tritan.size())) + LogOf(bright));
    }
    return logs;
}

std::pair<double, double> NormalThresholdRange(double normalOverMeasured, double logMeasured) {
    return {logMeasured + normalOverMeasured - 2 * PatternSpread,
            logMeasured + normalOverMeasured + 2 * PatternSpread};
}

}  // namespace core
