#pragma once

#include <string>
#include <vector>

#include "FormDefinition.h"

namespace web {

// What the page's hidden controls hold and where the site keeps the plates.

// The items a list box of the definition holds: the bank's question or answer lines.
const std::vector<std::string>& ListItems(form::Content content);

// The plate's address relative to the online test page, e.g. "plates/JpgImage_7.jpg".
std::string PlateAddress(int plateNumber);

}  // namespace web
