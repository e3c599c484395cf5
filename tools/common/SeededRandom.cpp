/*
 * Builds doubles from the engine's raw output: a uniform value of 53 random bits, and a normal one
 * made from two of those by the Box-Muller transform.
 */
#include "tools/common/SeededRandom.h"

#include <cmath>
#include <numbers>

namespace tools {

double SeededRandom::Unit() {
    const std::uint64_t high = engine_() >> 5;                            // 27 bits
    const std::uint64_t low = engine_() >> 6;                             // 26 bits
    // The numerator is at most 2^53 - 1, so 1.0 is not reached.
    return static_cast<double>((high << 26) | low) / 9007199254740992.0;  // 2^53
}

double SeededRandom::Gaussian() {
    const double u1 = 1.0 - Unit();  // (0, 1]: the logarithm stays finite
    const double u2 = Unit();
    return std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

}  // namespace tools
