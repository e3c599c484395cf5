#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tools {

// 8-bit sRGB pixels, rows top to bottom, three bytes per pixel.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    // Components in [0, 1].
    std::array<double, 3> SrgbAt(int x, int y) const {
        const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
        return {pixels[at] / 255.0, pixels[at + 1] / 255.0, pixels[at + 2] / 255.0};
    }
};

}  // namespace tools
