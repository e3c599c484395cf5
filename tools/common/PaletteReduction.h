#pragma once

#include <QImage>
#include <cstdint>
#include <vector>

namespace tools {

// An image as a colour table of at most 256 entries and one table index per pixel, row by
// row from the top: the form a GIF stores.
struct PalettedImage {
    int width = 0;
    int height = 0;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> indices;
};

inline constexpr int MaxPaletteSize = 256;

// Reduces an opaque picture to at most 256 colours. A picture that already has so few keeps
// them exactly. Otherwise colours that cover a large share of the picture (the ground, the
// title's solid fill) keep their exact value and the rest are merged by median cut, so flat
// areas stay clean and only antialiased edges shift slightly.
PalettedImage ReduceToPalette(const QImage& image);

}  // namespace tools
