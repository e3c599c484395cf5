#pragma once

#include <string>
#include <vector>

#include "ui/web/TextTable.h"

namespace web {

// What the online test asks of the screen and the light before the first plate: a screen
// filter, a dim screen or coloured light changes what the plates show, and the result can then
// name a deficiency that is not there. A short request, and the reasons and steps for those
// who open them. Only the page says this; its words are its language's table's.
struct ViewingGuidance {
    std::string request;               // one short paragraph, shown above the first plate
    std::string detailsLabel;          // the label that opens the details
    std::vector<std::string> details;  // one paragraph each
};

ViewingGuidance ViewingGuidanceOf(const TextTable& table);

}  // namespace web
