#pragma once

#include <string>

#include "ProgramTexts.h"

// Names of the resources the program carries (resources/windows/quenvoria.rc). Names are
// matched without regard to case; the resource compiler stores them in capitals.

// Raw-data resource of plate n: "JpgImage_" + n, e.g. "JpgImage_7".
inline std::string PlateResourceName(int plateNumber) {
    return ProgramTexts::PlateResourcePrefix + std::to_string(plateNumber);
}

// Raw-data resources of the banner (GIF) and the mobile version's QR code (PNG).
inline constexpr const char* BannerResourceName = "BANNER";
inline constexpr const char* QrCodeResourceName = "QRCODE";

// Resource type of the visual styles; each is named after its style, e.g. LUNA.
inline constexpr const char* StyleResourceType = "VCLSTYLE";
