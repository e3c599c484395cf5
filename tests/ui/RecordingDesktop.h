#pragma once

#include <QString>
#include <QStringList>

#include "QtBoundary.h"

// Records the boxes the program would show and the addresses it would open, instead of
// showing or opening them, while it is alive.
class RecordingDesktop : public Desktop {
  public:
    RecordingDesktop() : previous_(InstallDesktop(this)) {}
    ~RecordingDesktop() override { InstallDesktop(previous_); }
    RecordingDesktop(const RecordingDesktop&) = delete;
    RecordingDesktop& operator=(const RecordingDesktop&) = delete;

    void ShowMessage(const QString& text) override { messages.append(text); }
    void ShowError(const QString& text) override { errors.append(text); }
    void OpenAddress(const QString& address) override { addresses.append(address); }

    void Clear() {
        messages.clear();
        errors.clear();
        addresses.clear();
    }

    QStringList messages;
    QStringList errors;
    QStringList addresses;

  private:
    Desktop* previous_;
};
