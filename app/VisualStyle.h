#pragma once

#include <QString>
#include <optional>

#include "form/Desktop.h"

class QApplication;

namespace app {

// The visual styles the program carries are Qt style sheets, one per file, named by the
// file's base name ("luna.qss" is the style "Luna").

// Text of the style sheet in `folder` whose base name equals `name`, ignoring case; nothing
// when no such file is there. A matching file that cannot be read throws std::runtime_error,
// since a damaged program should not pretend the style is merely absent.
std::optional<QString> FindStyleSheet(const QString& name, const QString& folder);

// Gives `app` the style `name` from `folder`. When it is missing, shows the start-up error box
// of `desktop` with form::StyleNotFoundMessage and leaves the application in the system's own
// look. True when applied.
bool ActivateVisualStyle(QApplication& app, const QString& name, const QString& folder,
                         form::Desktop& desktop);

}  // namespace app
