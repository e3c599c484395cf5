#pragma once

#include "tests/packaging/ResFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace packaging {

// The few facts of a Windows executable's headers that tell what it was built for.
struct PeFacts {
    std::uint16_t machine = 0;          // 0x14C: Intel 386, 0x8664: x86-64
    std::uint16_t optionalMagic = 0;    // 0x10B: PE32, 0x20B: PE32+
    std::uint16_t characteristics = 0;  // bit 0x0002: executable image, 0x2000: DLL
    std::uint16_t subsystem = 0;        // 2: Windows GUI, 3: Windows console
};

// Throws std::runtime_error when `image` has no MZ stub or no PE signature.
PeFacts ReadPeFacts(const Bytes& image);

// Names of the DLLs the image imports, as written in it, those loaded at start and those
// loaded on first use (delay-load) alike. Throws std::runtime_error when the import tables
// point outside the image.
std::vector<std::string> ReadImportedDlls(const Bytes& image);

}  // namespace packaging
