#include "PeImage.h"

#include <stdexcept>

PeFacts ReadPeFacts(const Bytes& image) {
    if (ReadU16(image, 0) != 0x5A4D) throw std::runtime_error("no MZ header");
    const std::size_t pe = ReadU32(image, 0x3C);
    if (ReadU32(image, pe) != 0x00004550) throw std::runtime_error("no PE signature");
    // COFF header follows the 4-byte signature; the optional header follows its 20 bytes.
    const std::size_t coff = pe + 4;
    const std::size_t optional = coff + 20;
    PeFacts facts;
    facts.machine = ReadU16(image, coff);
    facts.characteristics = ReadU16(image, coff + 18);
    facts.optionalMagic = ReadU16(image, optional);
    facts.subsystem = ReadU16(image, optional + 68);
    return facts;
}
