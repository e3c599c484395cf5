#pragma once

#include <string>

namespace web {

// The plate's address relative to the online test page, e.g. "plates/JpgImage_7.jpg".
std::string PlateAddress(int plateNumber);

}  // namespace web
