#pragma once

// Names of the resources the program carries besides the plates (resources/windows/
// quenvoria.rc; the plates' names come from form::PlateResourceName). Names are matched
// without regard to case; the resource compiler stores them in capitals.

// Raw-data resources of the banner (GIF) and the mobile version's QR code (PNG).
inline constexpr const char* BannerResourceName = "BANNER";
inline constexpr const char* QrCodeResourceName = "QRCODE";

// Resource type of the visual styles; each is named after its style, e.g. LUNA.
inline constexpr const char* StyleResourceType = "VCLSTYLE";
