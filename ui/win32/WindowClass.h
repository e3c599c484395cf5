#pragma once

#include <windows.h>

// Registers the window class `name` of `instance` with `procedure`, the arrow cursor and
// `icon`, unless it is registered already: every window of a class after the first finds it.
void EnsureWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                       HICON icon = nullptr);
