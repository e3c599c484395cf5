#pragma once

#include <string>

namespace picturegen {

// True for an absolute http address that ends with "/", the form the site root must have
// so that page paths can simply be appended to it.
bool IsSiteBaseAddress(const std::string& address);

// The page of the online test (it serves phones too), which the QR code points at.
std::string OnlineTestAddress(const std::string& siteBase);

}  // namespace picturegen
