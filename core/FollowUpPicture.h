#pragma once

#include <array>
#include <cstdint>

#include "core/FollowUpTrial.h"

namespace core {

// The follow-up's pictures. Everything random in a picture (the dot layout, each dot's
// luminance and rounding, the side of the gap, the place of the patches) comes from the seed
// and the trial's number alone; what the trial asks (the step, the patches' lit shares) comes
// from the procedure.

// The randomness of one trial: the same seed and number give the same draws.
class TrialDraws {
  public:
    TrialDraws(std::uint64_t seed, int trialNumber);
    std::uint64_t Next();
    double Uniform();  // in [0, 1)
    int Below(int n);  // 0 to n - 1

  private:
    std::uint64_t state_;
};

// The side of a ring trial's gap, drawn first from the trial's draws.
GapSide GapOf(std::uint64_t seed, int trialNumber);

// A ring trial: dots of random size in a disc, each of random luminance; those on a Landolt C
// are `step` u'v' units off the grey along `direction` (a unit u'v' vector), the others grey.
// Each dot's sRGB values are rounded up or down at random in proportion to their fraction, so
// the mean of many dots carries steps finer than one code value.
FollowUpTrial RingPicture(std::uint64_t seed, int trialNumber, int size,
                          const std::array<double, 2>& direction, double step);

// Share of a brightness patch's pixels that are lit, in steps of 1/256: a 16 × 16 ordered
// (Bayer) pattern of full-on primary pixels and black, so that on any display the patch's mean
// light is this share of its primary's, whatever the display's gamma.
inline constexpr int LitLevels = 256;

// A brightness trial: a red patch of `redLit` lit pixels in LitLevels and a green one of
// `greenLit`, side by side in random order.
FollowUpTrial BrightnessPicture(std::uint64_t seed, int trialNumber, int size, int redLit,
                                int greenLit);

}  // namespace core
