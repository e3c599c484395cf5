#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// A window's text (caption, button text, edit content) in the core's UTF-8.
std::string TextOf(HWND window);
void SetTextOf(HWND window, std::string_view text);
