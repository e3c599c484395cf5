/*
 * Joins addresses from their parts, and cuts the host out of one by narrowing a view.
 */
#include "form/WebAddresses.h"

#include <algorithm>

#include "generated/BuildInfo.h"

namespace form {

std::string UpdateAddress(std::string_view base, std::string_view appId, std::string_view version) {
    std::string address(base);
    address += "?v=";
    address += appId;
    address += version;
    return address;
}

std::string OnlineTestAddress(std::string_view base) {
    return std::string(base) + BuildInfo::OnlineTestPath;
}

std::string SiteHostName(std::string_view address) {
    const size_t scheme = address.find("://");
    if (scheme == std::string_view::npos) return {};
    std::string_view authority = address.substr(scheme + 3);
    // Without any of these characters find_first_of gives npos, and substr keeps everything.
    authority = authority.substr(0, authority.find_first_of("/?#"));
    if (const size_t at = authority.rfind('@'); at != std::string_view::npos) {
        authority = authority.substr(at + 1);
    }
    // Comes after the user part is cut, which may hold a colon itself: "u:p@host:80" becomes
    // "host:80", then "host".
    authority = authority.substr(0, authority.find(':'));
    std::string host(authority);
    std::transform(host.begin(), host.end(), host.begin(),
                   [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; });
    return host;
}

}  // namespace form
