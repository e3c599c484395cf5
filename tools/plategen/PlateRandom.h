#pragma once

#include <cstdint>
#include <random>

// Random numbers that come out the same with every standard library: the Mersenne Twister's
// output is fixed by the C++ standard, its distributions are not, so they are done here.
class PlateRandom {
  public:
    explicit PlateRandom(std::uint32_t seed) : engine_(seed) {}

    // Uniform in [0, 1), 53 bits.
    double Unit();
    double Uniform(double low, double high) { return low + (high - low) * Unit(); }
    // Standard normal, Box-Muller.
    double Gaussian();

  private:
    std::mt19937 engine_;
};
