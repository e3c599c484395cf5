#pragma once

// Texts the Windows platform layer needs, kept here in one place.
// TODO(build-info): take them from the generated BuildInfo.h once it exists.
namespace ProgramTexts {
// Caption of every modal message box and error box.
inline constexpr const char* ApplicationTitle = "Quenvoria";
// Plate n is the raw-data resource named PlateResourcePrefix + n.
inline constexpr const char* PlateResourcePrefix = "JpgImage_";
// Root of the maker's web site, set when the program is configured; ends with "/".
inline constexpr const char* SiteBaseAddress = QUENVORIA_SITE_BASE_ADDRESS;
// The online test's page below the site root; its second segment is the application id.
inline constexpr const char* OnlineTestPath = "ChaXun/Orlavinta/";
}  // namespace ProgramTexts
