#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string>

// The bytes of the resource `name` of type `type` in `module` (the program's own module when
// null). Resources stay mapped as long as the module is loaded, so the bytes need no release.
// Throws ResourceNotFoundError naming the resource when there is none.
std::span<const std::byte> LoadNamedResource(const std::string& name, const std::string& type,
                                             HMODULE module = nullptr);

// The same for a raw-data (RT_RCDATA) resource.
std::span<const std::byte> LoadRawDataResource(const std::string& name, HMODULE module = nullptr);
