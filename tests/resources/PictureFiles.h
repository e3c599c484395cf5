#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <string>

namespace resources {

// The committed picture at `relativePath` under resources/, read whole. Empty if missing.
QByteArray ReadCommittedPicture(const QString& relativePath);

// The address the committed QR code encodes, as the picture generator recorded it beside the
// picture in images/qrcode.address, without the line end. Empty if missing.
std::string CommittedQrCodeAddress();

struct PngHeader {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    int bitDepth = 0;
    int colourType = 0;  // 2 = RGB, 3 = palette, 6 = RGBA
};

// The IHDR fields of a PNG file; throws std::runtime_error when `bytes` is not a PNG.
PngHeader ReadPngHeader(const QByteArray& bytes);

// Reads a little-endian 16- or 32-bit field of a binary file.
std::uint32_t LittleEndian16(const QByteArray& bytes, int offset);
std::uint32_t LittleEndian32(const QByteArray& bytes, int offset);

}  // namespace resources
