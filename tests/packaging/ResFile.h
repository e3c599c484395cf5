#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace packaging {

// Reader for compiled Windows resource files (.res): a sequence of records, each a header
// naming the resource's type, name and language, followed by its data.
using Bytes = std::vector<std::uint8_t>;

// Types and names are either a 16-bit number or a text (kept here in UTF-8, ASCII in practice).
using ResourceKey = std::variant<std::uint16_t, std::string>;

struct Resource {
    ResourceKey type;
    ResourceKey name;
    std::uint16_t language = 0;
    Bytes data;
};

namespace ResourceType {
constexpr std::uint16_t Icon = 3;
constexpr std::uint16_t GroupIcon = 14;
constexpr std::uint16_t Version = 16;
constexpr std::uint16_t Manifest = 24;
}  // namespace ResourceType

// Throws std::runtime_error when the bytes are not a well-formed resource file.
std::vector<Resource> ParseResFile(const Bytes& bytes);

// Little-endian reads at a byte offset, bounds-checked (std::runtime_error past the end).
std::uint16_t ReadU16(const Bytes& bytes, std::size_t offset);
std::uint32_t ReadU32(const Bytes& bytes, std::size_t offset);

// Reads a zero-terminated UTF-16 text of ASCII characters; `offset` moves past the terminator.
std::string ReadUtf16z(const Bytes& bytes, std::size_t& offset);

Bytes ReadWholeFile(const std::string& path);

}  // namespace packaging
