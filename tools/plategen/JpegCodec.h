#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/common/RgbImage.h"

namespace plategen {

// The plates' JPEG files, through libjpeg: baseline JFIF, YCbCr without chroma subsampling
// (dots are a few pixels wide, and halving the chroma would bleed neighbours' colours into
// each other), fixed quality, no comments or timestamps, so the same pixels give the same
// bytes.
constexpr int PlateJpegQuality = 92;

std::vector<std::uint8_t> EncodePlateJpeg(const tools::RgbImage& image);

// What a decoder finds in a JPEG file besides the pixels.
struct JpegFacts {
    bool jfif = false;
    bool baseline = false;  // sequential, 8-bit, Huffman-coded
    int components = 0;
    int widestChromaSampling = 0;  // largest horizontal or vertical factor of Cb and Cr
};

struct DecodedJpeg {
    tools::RgbImage image;
    JpegFacts facts;
};

// Throws std::runtime_error when the data is not a readable JPEG.
DecodedJpeg DecodeJpeg(const std::vector<std::uint8_t>& bytes);

std::vector<std::uint8_t> ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace plategen
