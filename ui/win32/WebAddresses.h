#pragma once

#include <string>

// The two pages of the maker's web site the window links to, built by plain concatenation;
// nothing is escaped.

// base + "?v=" + appId + version, e.g. ".../?v=Orlavinta1.0.20160127".
std::string UpdateAddress(const std::string& base, const std::string& appId,
                          const std::string& version);
// base + "ChaXun/Orlavinta/".
std::string OnlineTestAddress(const std::string& base);
