#include "SiteAddress.h"

namespace picturegen {

bool IsSiteBaseAddress(const std::string& address) {
    const std::string scheme = "http://";
    return address.size() > scheme.size() + 1 && address.starts_with(scheme) &&
           address.ends_with('/');
}

}  // namespace picturegen
