/*
 * Tests an address by its prefix, last character and length, without parsing it.
 */
#include "tools/picturegen/SiteAddress.h"

namespace picturegen {

bool IsSiteBaseAddress(const std::string& address) {
    for (const std::string scheme : {"http://", "https://"}) {
        if (address.size() > scheme.size() + 1 && address.starts_with(scheme) &&
            address.ends_with('/')) {
            return true;
        }
    }
    return false;
}

}  // namespace picturegen
