#pragma once

#include <string>
#include <vector>

// Unit_3464_Function is the name the window's original form gives the splitter's unit, kept.
namespace core {

// Cuts `text` into the pieces between occurrences of `separator`, in order, empty pieces
// included. An empty text gives no piece at all; an empty separator is never found, so the
// whole text comes back as one piece. Texts are UTF-8: a UTF-8 separator can only match on
// character boundaries, so bytewise matching yields the same pieces as matching characters.
std::vector<std::string> SplitToList(const std::string& text, const std::string& separator);

}  // namespace core
