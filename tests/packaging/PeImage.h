#pragma once

#include "ResFile.h"

#include <cstdint>

// The few facts of a Windows executable's headers that tell what it was built for.
struct PeFacts {
    std::uint16_t machine = 0;          // 0x14C: Intel 386
    std::uint16_t optionalMagic = 0;    // 0x10B: PE32, 0x20B: PE32+
    std::uint16_t characteristics = 0;  // bit 0x0002: executable image, 0x2000: DLL
    std::uint16_t subsystem = 0;        // 2: Windows GUI, 3: Windows console
};

// Throws std::runtime_error when `image` has no MZ stub or no PE signature.
PeFacts ReadPeFacts(const Bytes& image);
