#pragma once

#include <QString>

namespace tools {

// Loads a font from its file into the application's font database and returns its family
// name, so that text is set in exactly that font and no other can stand in. Throws
// std::runtime_error when the file cannot be loaded.
QString LoadFontFamily(const QString& fontFile);

}  // namespace tools
