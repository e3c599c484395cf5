#pragma once

#include <QByteArray>
#include <QRgb>
#include <cstdint>
#include <string>
#include <vector>

namespace resources {

// What a GIF file holds, as far as the banner's requirements go, read with giflib.
struct GifContents {
    std::string signature;  // "GIF87a" or "GIF89a"
    int screenWidth = 0;
    int screenHeight = 0;
    int imageCount = 0;
    int imageLeft = 0;
    int imageTop = 0;
    int imageWidth = 0;
    int imageHeight = 0;
    bool interlaced = false;
    bool hasLocalColourTable = false;
    bool declaresTransparency = false;
    bool hasApplicationExtension = false;  // e.g. the NETSCAPE2.0 animation loop
    std::vector<QRgb> globalColourTable;
    std::vector<std::uint8_t> indices;  // of the first image, row by row
};

// Throws std::runtime_error when giflib cannot read `bytes`.
GifContents ReadGif(const QByteArray& bytes);

}  // namespace resources
