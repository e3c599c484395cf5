/*
 * Looks up a resource by name and type and returns a view of its bytes in the loaded module,
 * without copying them.
 */
#include "ResourceData.h"

#include "ResourceErrors.h"
#include "TextEncoding.h"

namespace {

std::span<const std::byte> Load(const std::string& name, LPCWSTR type, HMODULE module) {
    const std::wstring wideName = Widen(name);
    HRSRC found = FindResourceW(module, wideName.c_str(), type);
    // Each step runs only if the one before succeeded, so a failure in any of the three ends at
    // the single throw below.
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) throw ResourceNotFoundError(name);
    return {static_cast<const std::byte*>(data), SizeofResource(module, found)};
}

}  // namespace

std::span<const std::byte> LoadNamedResource(const std::string& name, const std::string& type,
                                             HMODULE module) {
    const std::wstring wideType = Widen(type);
    return Load(name, wideType.c_str(), module);
}

std::span<const std::byte> LoadRawDataResource(const std::string& name, HMODULE module) {
    // RT_RCDATA is already a Win32 type identifier and needs no widening.
    return Load(name, RT_RCDATA, module);
}
