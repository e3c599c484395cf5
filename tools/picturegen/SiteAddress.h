#pragma once

#include <string>

namespace picturegen {

// True for an absolute http or https address that ends with "/", the form the site root must have
// so that page paths can simply be appended to it.
bool IsSiteBaseAddress(const std::string& address);

}  // namespace picturegen
