#include "tests/packaging/PeImage.h"

#include <stdexcept>

namespace packaging {

namespace {

struct Headers {
    std::size_t coff = 0;      // COFF header, after the 4-byte PE signature
    std::size_t optional = 0;  // optional header, after the COFF header's 20 bytes
};

Headers LocateHeaders(const Bytes& image) {
    if (ReadU16(image, 0) != 0x5A4D) throw std::runtime_error("no MZ header");
    const std::size_t pe = ReadU32(image, 0x3C);
    if (ReadU32(image, pe) != 0x00004550) throw std::runtime_error("no PE signature");
    return {pe + 4, pe + 24};
}

// The file offset of a relative virtual address, found through the section table.
std::size_t FileOffsetOf(const Bytes& image, const Headers& headers, std::uint32_t rva) {
    const std::size_t sectionCount = ReadU16(image, headers.coff + 2);
    const std::size_t sections = headers.optional + ReadU16(image, headers.coff + 16);
    for (std::size_t i = 0; i < sectionCount; ++i) {
        const std::size_t section = sections + i * 40;
        const std::uint32_t start = ReadU32(image, section + 12);
        const std::uint32_t size = ReadU32(image, section + 16);  // size of raw data
        if (rva >= start && rva < start + size) return ReadU32(image, section + 20) + rva - start;
    }
    throw std::runtime_error("address outside every section");
}

std::string ReadAsciiz(const Bytes& image, std::size_t offset) {
    std::string text;
    for (; offset < image.size() && image[offset] != 0; ++offset) text.push_back(image[offset]);
    if (offset >= image.size()) throw std::runtime_error("name runs past the end");
    return text;
}

// Data directory `index` (1: imports, 13: delay-load imports): its address, 0 when absent.
std::uint32_t DirectoryAddress(const Bytes& image, const Headers& headers, int index) {
    const bool pe32Plus = ReadU16(image, headers.optional) == 0x20B;
    const std::size_t directories = headers.optional + (pe32Plus ? 112 : 96);
    const std::uint32_t count = ReadU32(image, headers.optional + (pe32Plus ? 108 : 92));
    if (static_cast<std::uint32_t>(index) >= count) return 0;
    return ReadU32(image, directories + index * 8);
}

// Walks a table of `entrySize`-byte descriptors ending with an all-zero one, reading the
// DLL name whose address sits at `nameField` in each.
void CollectNames(const Bytes& image, const Headers& headers, std::uint32_t tableRva,
                  std::size_t entrySize, std::size_t nameField, std::vector<std::string>& names) {
    if (tableRva == 0) return;
    for (std::size_t entry = FileOffsetOf(image, headers, tableRva);; entry += entrySize) {
        const std::uint32_t nameRva = ReadU32(image, entry + nameField);
        if (nameRva == 0) return;
        names.push_back(ReadAsciiz(image, FileOffsetOf(image, headers, nameRva)));
    }
}

}  // namespace

PeFacts ReadPeFacts(const Bytes& image) {
    const Headers headers = LocateHeaders(image);
    PeFacts facts;
    facts.machine = ReadU16(image, headers.coff);
    facts.characteristics = ReadU16(image, headers.coff + 18);
    facts.optionalMagic = ReadU16(image, headers.optional);
    facts.subsystem = ReadU16(image, headers.optional + 68);
    return facts;
}

std::vector<std::string> ReadImportedDlls(const Bytes& image) {
    const Headers headers = LocateHeaders(image);
    std::vector<std::string> names;
    // Import descriptors are 20 bytes with the name at 12; delay-load ones 32 with it at 4.
    CollectNames(image, headers, DirectoryAddress(image, headers, 1), 20, 12, names);
    CollectNames(image, headers, DirectoryAddress(image, headers, 13), 32, 4, names);
    return names;
}

}  // namespace packaging
