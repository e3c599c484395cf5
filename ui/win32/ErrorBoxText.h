#pragma once

#include <string>

// An error's message as the error box shows it: a full stop is added when the last character
// has a code above that of ".", so a message ending in "." or a space is left alone.
std::string ErrorBoxText(const std::string& message);
