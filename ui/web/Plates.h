#pragma once

#include <string>
#include <vector>

#include "form/FormDefinition.h"

namespace web {

// Where the site keeps the plates, and what the page's hidden list boxes hold: the bank the
// plates go with.

// The items a list box of the definition holds: the bank's question or answer lines.
const std::vector<std::string>& ListItems(form::Content content);

// The plate's address relative to the online test page, e.g. "plates/JpgImage_7.jpg".
std::string PlateAddress(int plateNumber);

}  // namespace web
