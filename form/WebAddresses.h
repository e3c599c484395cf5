#pragma once

#include <string>
#include <string_view>

// The two pages of the maker's web site the window links to, and the host name the About page
// shows. Addresses are built by plain concatenation; nothing is escaped.
namespace form {

// base + "?v=" + appId + version, e.g. ".../?v=Orlavinta1.0.20160127".
std::string UpdateAddress(std::string_view base, std::string_view appId, std::string_view version);

// base + the online test's path.
std::string OnlineTestAddress(std::string_view base);

// The host part of an absolute address, in lower case: "http://Www.X.example:80/a" gives
// "www.x.example". Empty when the address has no "scheme://" part.
std::string SiteHostName(std::string_view address);

}  // namespace form
