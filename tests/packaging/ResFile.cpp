/*
 * Decodes a compiled resource file in one forward pass over a byte vector. ParseResFile walks the
 * records with a running offset, which ReadKey and ReadUtf16z move past what they consume, while
 * ReadU16 and ReadU32 leave theirs unchanged. Fields are read through ReadU16, whose bounds check
 * turns truncated input into a std::runtime_error.
 */
#include "tests/packaging/ResFile.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace packaging {

namespace {

std::size_t AlignTo4(std::size_t offset) {
    // Adding 3 and clearing the low two bits rounds up: 22 becomes 24, while 24 stays 24.
    return (offset + 3) & ~std::size_t{3};
}

// A type or name field: 0xFFFF followed by a number, or a zero-terminated UTF-16 text.
ResourceKey ReadKey(const Bytes& bytes, std::size_t& offset) {
    if (ReadU16(bytes, offset) == 0xFFFF) {
        const std::uint16_t number = ReadU16(bytes, offset + 2);
        offset += 4;
        return number;
    }
    return ReadUtf16z(bytes, offset);
}

}  // namespace

std::uint16_t ReadU16(const Bytes& bytes, std::size_t offset) {
    if (offset + 2 > bytes.size()) throw std::runtime_error("read past the end");
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

std::uint32_t ReadU32(const Bytes& bytes, std::size_t offset) {
    // The cast comes before the shift because a promoted 16-bit value is a signed int, which a
    // high half of 0x8000 or more would overflow.
    return ReadU16(bytes, offset) | static_cast<std::uint32_t>(ReadU16(bytes, offset + 2)) << 16;
}

std::string ReadUtf16z(const Bytes& bytes, std::size_t& offset) {
    std::string text;
    for (std::uint16_t unit = ReadU16(bytes, offset); unit != 0; unit = ReadU16(bytes, offset)) {
        if (unit > 0x7F) throw std::runtime_error("non-ASCII text in a resource key");
        text.push_back(static_cast<char>(unit));
        offset += 2;
    }
    offset += 2;
    return text;
}

std::vector<Resource> ParseResFile(const Bytes& bytes) {
    std::vector<Resource> resources;
    std::size_t offset = 0;
    while (offset < bytes.size()) {
        const std::size_t start = offset;
        const std::uint32_t dataSize = ReadU32(bytes, start);
        const std::uint32_t headerSize = ReadU32(bytes, start + 4);
        offset = start + 8;
        Resource resource;
        resource.type = ReadKey(bytes, offset);
        resource.name = ReadKey(bytes, offset);
        // The keys can end between 4-byte boundaries: with a numbered type (4 bytes) and the name
        // "LUNA" (10), offset 8 becomes 22, and the fixed fields start at 24.
        offset = AlignTo4(offset);
        // DataVersion (4 bytes) and MemoryFlags (2) come before the language.
        resource.language = ReadU16(bytes, offset + 6);
        // The data is located by the header's own size, so header fields after the language need
        // no parsing.
        const std::size_t dataStart = start + headerSize;
        if (dataStart + dataSize > bytes.size()) throw std::runtime_error("resource data cut off");
        resource.data.assign(bytes.begin() + static_cast<std::ptrdiff_t>(dataStart),
                             bytes.begin() + static_cast<std::ptrdiff_t>(dataStart + dataSize));
        // The file starts with an empty record that only marks it as 32-bit.
        if (!(start == 0 && dataSize == 0)) resources.push_back(std::move(resource));
        offset = AlignTo4(dataStart + dataSize);
    }
    return resources;
}

Bytes ReadWholeFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot open " + path);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace packaging
