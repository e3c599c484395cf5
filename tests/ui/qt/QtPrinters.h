#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <ostream>
#include <string>
#include <vector>

// Readable failure messages for the Qt values the tests compare. GoogleTest finds a printer by
// argument-dependent lookup, in the namespace of the type it prints: these stay global, where
// Qt's types are.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '{';
    for (const QString& text : texts) {
        *out << ' ';
        PrintTo(text, out);
    }
    *out << " }";
}

inline void PrintTo(QSize size, std::ostream* out) {
    *out << size.width() << "x" << size.height();
}
inline void PrintTo(QPoint point, std::ostream* out) {
    *out << "(" << point.x() << ", " << point.y() << ")";
}
inline void PrintTo(const QRect& rect, std::ostream* out) {
    *out << "(" << rect.x() << ", " << rect.y() << ", " << rect.width() << "x" << rect.height()
         << ")";
}

namespace qt {

// The recorded texts of the desktop (UTF-8) as Qt strings, to compare with what widgets show.
inline QStringList Texts(const std::vector<std::string>& texts) {
    QStringList list;
    for (const std::string& text : texts) list.append(QString::fromStdString(text));
    return list;
}

}  // namespace qt
