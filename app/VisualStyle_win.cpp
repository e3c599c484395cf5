/*
 * Looks a style up among the module's named resources, parses its text into a palette and makes
 * that the active one. The names are collected first and then compared, so only the matching
 * resource is loaded.
 */
#include "app/VisualStyle_win.h"

#include <memory>
#include <vector>

#include "form/Desktop.h"
#include "form/ErrorGuard.h"
#include "ui/win32/Win32Utilities.h"

namespace app {

using win32::Narrow;
using win32::Widen;

namespace {

BOOL CALLBACK CollectName(HMODULE, LPCWSTR, LPWSTR name, LONG_PTR names) {
    // A resource can be identified by an integer carried in the pointer itself; reading that as a
    // string would fail, so only real names are copied. Returning TRUE keeps the enumeration
    // going.
    if (!IS_INTRESOURCE(name)) reinterpret_cast<std::vector<std::wstring>*>(names)->push_back(name);
    return TRUE;
}

// Names of all resources of `type` in `module`, as the resource compiler stored them.
std::vector<std::wstring> ResourceNamesOf(const std::wstring& type, HMODULE module) {
    std::vector<std::wstring> names;
    EnumResourceNamesW(module, type.c_str(), CollectName, reinterpret_cast<LONG_PTR>(&names));
    return names;
}

bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    // An ordinal comparison does not depend on the user's locale.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(),
                                static_cast<int>(b.size()), TRUE) == CSTR_EQUAL;
}

}  // namespace

std::optional<std::string> FindStyleResource(const std::string& name, HMODULE module) {
    const std::wstring wanted = Widen(name);
    for (const std::wstring& candidate : ResourceNamesOf(Widen(win32::StyleResourceType), module)) {
        if (!SameIgnoringCase(candidate, wanted)) continue;
        const auto bytes =
            win32::LoadNamedResource(Narrow(candidate), win32::StyleResourceType, module);
        // The length is passed explicitly, so the text needs no terminating null.
        return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return std::nullopt;
}

bool ActivateVisualStyle(const std::string& name, form::Desktop& desktop, HMODULE module) {
    const auto text = FindStyleResource(name, module);
    if (!text) {
        desktop.ShowStartupError(form::StyleNotFoundMessage(name));
        return false;
    }
    // Lives for the rest of the run, as the window paints with it until the end.
    static std::unique_ptr<win32::StylePalette> active;
    // Parsing comes first: if it throws, the previous palette stays in place and active.
    active = std::make_unique<win32::StylePalette>(win32::StylePalette::Parse(*text));
    win32::SetActiveStyle(active.get());
    return true;
}

}  // namespace app
