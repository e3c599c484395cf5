/*
 * Splits text at a separator in one left-to-right pass.
 */
#include "core/Unit_3464_Function.h"

namespace core {

std::vector<std::string> SplitToList(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (text.empty()) {
        return pieces;
    }
    if (separator.empty()) {
        pieces.push_back(text);
        return pieces;
    }
    std::string::size_type start = 0;
    for (auto found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        pieces.push_back(text.substr(start, found - start));
        start = found + separator.size();
    }
    // The rest after the last separator, possibly empty: "a,,b" cut at "," gives "a", "", "b", and
    // "a," gives "a", "".
    pieces.push_back(text.substr(start));
    return pieces;
}

}  // namespace core
