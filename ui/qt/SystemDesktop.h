#pragma once

#include <QString>
#include <string>

#include "form/Desktop.h"

namespace qt {

// The Qt desktop: message boxes and the system's default browser.
class SystemDesktop : public form::Desktop {
  public:
    void ShowMessage(const std::string& text) override;
    void ShowError(const std::string& text) override;
    void ShowStartupError(const std::string& text) override;
    void OpenAddress(const std::string& address) override;
};

// The core speaks UTF-8 std::string, the widgets QString.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

}  // namespace qt
