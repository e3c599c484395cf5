#pragma once

#include <windows.h>

#include <optional>
#include <string>

#include "form/Desktop.h"
#include "ui/win32/Appearance.h"

namespace app {

// The visual styles the program carries are resources of type VCLSTYLE, one per style, named
// after it (LUNA is the style "Luna"); their content is a StylePalette's text.

// The text of the style resource in `module` whose name equals `name` ignoring case; nothing
// when there is none.
std::optional<std::string> FindStyleResource(const std::string& name, HMODULE module = nullptr);

// Makes the style `name` the program's active style for the rest of the run. When it is
// missing, shows the start-up error box of `desktop` (form::StyleNotFoundMessage) and leaves the
// program in the system's own look; returns whether the style was applied. A style that is
// present but not readable throws, as a damaged program should not pass for one without its
// style.
bool ActivateVisualStyle(const std::string& name, form::Desktop& desktop, HMODULE module = nullptr);

}  // namespace app
