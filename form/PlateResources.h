#pragma once

#include <string>

namespace form {

// Name of the resource plate n is stored under: the plate prefix and n in decimal, e.g.
// "JpgImage_7". Resources are found whatever the letter case of their names.
std::string PlateResourceName(int plateNumber);

}  // namespace form
