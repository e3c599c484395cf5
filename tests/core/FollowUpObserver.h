#pragma once

#include <array>
#include <cstdint>

#include "core/FollowUp.h"
#include "core/MachadoMatrices.h"

namespace core {

// A simulated user of the follow-up: he looks at each trial's picture (its pixels and what each
// belongs to) on a screen, through his own eyes, and answers. Standard C++ and core alone, so
// that the page tests' cases can be made where the plate generator's display models are not
// built; those are passed in as a ScreenLight.

// How a screen turns pixel values into light (linear sRGB): each channel through its own table
// (the screen's response), then a mixing matrix (a narrow gamut, a greyscale mode or a night
// filter mixes or scales the primaries). Every screen modelled is of this form, which makes it
// cheap to average the light over many pixels.
struct ScreenLight {
    std::array<std::array<double, 256>, 3> channel{};
    LinearRgbMatrix mixing = IdentityMatrix;
};

ScreenLight SrgbScreen();

// How an eye sees light: a matrix on linear RGB, or two, one on either side of a plane through
// black (a Brettel projection: `otherSide` where split · rgb < 0).
struct EyeMatrices {
    LinearRgbMatrix matrix = IdentityMatrix;
    LinearRgbMatrix otherSide = IdentityMatrix;
    std::array<double, 3> split{0, 0, 0};
};

// A discrimination ellipse in CIE 1976 u'v': the difference (du, dv) counts as
// sqrt(uu·du² + 2·uv·du·dv + vv·dv²), 1 at the threshold.
struct UvEllipse {
    double uu = 0, uv = 0, vv = 0;
};

struct FollowUpViewer {
    EyeMatrices eye;
    // The colour difference (CIELAB a* and b*, each weighted) between the ring's and the
    // field's mean colour he sees with probability 1 - 1/e, and the steepness of that chance.
    double threshold = 2.9;
    // When set, the difference is measured instead in u'v' (of the colours his eye sees) by
    // this ellipse, whose size is his threshold (the weights and `threshold` are then unused).
    bool inUv = false;
    UvEllipse ellipse;
    double slope = 3;
    double redGreenWeight = 1;
    double yellowBlueWeight = 0.75;
    // His own balance of red against green brightness: red's luminance is seen times this.
    double redGain = 1;
    // Spread of one brightness judgement, natural log of the luminance ratio.
    double brightnessNoise = 0.1;
    double lapses = 0.02;  // share of answers given at random, whatever he sees
    // He cannot tell which patch looks brighter and guesses every time.
    bool guessesBrightness = false;
    // When he cannot find the gap: the share of times he says so; otherwise he guesses.
    double cannotSeeShare = 0.5;
    bool answersAtRandom = false;
};

// The ellipse whose thresholds along the red-green confusion lines (protan and deutan alike:
// the two lines through the grey lie about 17° apart, and the ellipse's axis halves the angle)
// are `redGreen` and along the tritan line `tritan`, in u'v' units.
UvEllipse EllipseOf(double redGreen, double tritan);

// The difference he sees between the ring's dots and the field's (lightness left out: the dots'
// luminance noise hides it), in multiples of his threshold when `threshold` is 1.
double ColourDifferenceSeen(const FollowUpTrial& trial, const ScreenLight& screen,
                            const FollowUpViewer& viewer);

// Natural log of the luminance ratio of the red patch over the green one as he sees it.
double BrightnessRatioSeen(const FollowUpTrial& trial, const ScreenLight& screen,
                           const FollowUpViewer& viewer);

// His draws, the same on every platform.
class ViewerDraws {
  public:
    explicit ViewerDraws(std::uint64_t seed) : state_(seed) {}
    double Uniform();
    double Normal();

  private:
    std::uint64_t state_;
};

int AnswerOf(const FollowUpTrial& trial, const ScreenLight& screen, const FollowUpViewer& viewer,
             ViewerDraws& draws);

}  // namespace core
