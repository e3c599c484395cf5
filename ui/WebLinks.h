#pragma once

#include <QString>
#include <functional>

// The two pages of the maker's web site the window links to. Both addresses are built by plain
// concatenation; nothing is escaped.

// The site root built into the program, "http://...", ending with "/".
QString SiteBaseAddress();

// base + "?v=" + appId + version, e.g. ".../?v=Orlavinta1.0.20160127".
QString UpdateAddress(const QString& base, const QString& appId, const QString& version);
// base + "ChaXun/Orlavinta/".
QString OnlineTestAddress(const QString& base);
// The host part of the site root, shown on the About page.
QString SiteHostName(const QString& base);

// Hands an address to the desktop (the default browser). Its result is never examined.
using AddressOpener = std::function<void(const QString& address)>;

void OpenAddress(const QString& address);
// Replaces the opener (an empty one restores the desktop's) and returns the previous one.
AddressOpener InstallAddressOpener(AddressOpener opener);
