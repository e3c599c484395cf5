#pragma once

#include <QString>
#include <string>

// The core speaks UTF-8 std::string, the widgets QString.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}
