#pragma once

#include <string>
#include <string_view>

// The core speaks UTF-8, Win32 UTF-16. Invalid input is converted with the replacement
// character rather than refused: the texts come from the program itself.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);
