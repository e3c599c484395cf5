/*
 * Loads the pictures kept with the sources and picks fixed-offset fields out of binary files. A
 * missing file gives empty bytes, while a read past the end throws, because the multi-byte readers
 * fetch every byte through one bounds-checked helper.
 */
#include "tests/resources/PictureFiles.h"

#include <QFile>
#include <stdexcept>

namespace resources {

QByteArray ReadCommittedPicture(const QString& relativePath) {
    QFile file(QStringLiteral(QUENVORIA_RESOURCES_DIR "/") + relativePath);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::string CommittedQrCodeAddress() {
    return ReadCommittedPicture("images/qrcode.address").trimmed().toStdString();
}

namespace {

std::uint32_t Byte(const QByteArray& bytes, int offset) {
    if (offset < 0 || offset >= bytes.size()) {
        throw std::runtime_error("file too short");
    }
    // char may be signed: without this cast 0x89 would widen to 0xFFFFFF89 and spoil the bits of
    // its neighbours when combined.
    return static_cast<std::uint8_t>(bytes[offset]);
}

std::uint32_t BigEndian32(const QByteArray& bytes, int offset) {
    return Byte(bytes, offset) << 24 | Byte(bytes, offset + 1) << 16 |
           Byte(bytes, offset + 2) << 8 | Byte(bytes, offset + 3);
}

}  // namespace

std::uint32_t LittleEndian16(const QByteArray& bytes, int offset) {
    return Byte(bytes, offset) | Byte(bytes, offset + 1) << 8;
}

std::uint32_t LittleEndian32(const QByteArray& bytes, int offset) {
    return LittleEndian16(bytes, offset) | LittleEndian16(bytes, offset + 2) << 16;
}

PngHeader ReadPngHeader(const QByteArray& bytes) {
    // Signature (8 bytes), then the IHDR chunk: length, "IHDR", width, height, depth, type.
    if (!bytes.startsWith("\x89PNG\r\n\x1a\n") || bytes.mid(12, 4) != "IHDR") {
        throw std::runtime_error("not a PNG file");
    }
    // The fields start at 16, after 8 signature bytes, 4 of length and 4 of chunk type. A file cut
    // off inside them throws from Byte.
    return {BigEndian32(bytes, 16), BigEndian32(bytes, 20), static_cast<int>(Byte(bytes, 24)),
            static_cast<int>(Byte(bytes, 25))};
}

}  // namespace resources
