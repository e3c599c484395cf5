#pragma once

// Where the embedded pictures live inside the program's resources.
namespace ResourcePaths {

// Plates are stored under upper-case aliases, e.g. ":/plates/JPGIMAGE_1".
inline constexpr const char* PlateRoot = ":/plates/";
inline constexpr const char* Banner = ":/images/banner.gif";
inline constexpr const char* QrCode = ":/images/qrcode.png";
inline constexpr const char* Icon = ":/icons/quenvoria.png";
inline constexpr const char* StyleRoot = ":/styles/";

}  // namespace ResourcePaths
