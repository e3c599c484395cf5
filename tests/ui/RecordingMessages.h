#pragma once

#include <QString>
#include <QStringList>

#include "MessageLayer.h"

// Records the boxes the program would show, instead of opening them, while it is alive.
class RecordingMessages : public MessageLayer {
  public:
    RecordingMessages() : previous_(InstallMessageLayer(this)) {}
    ~RecordingMessages() override { InstallMessageLayer(previous_); }
    RecordingMessages(const RecordingMessages&) = delete;
    RecordingMessages& operator=(const RecordingMessages&) = delete;

    void ShowModalMessage(const QString& text) override { messages.append(text); }
    void ShowError(const QString& text) override { errors.append(text); }

    void Clear() {
        messages.clear();
        errors.clear();
    }

    QStringList messages;
    QStringList errors;

  private:
    MessageLayer* previous_;
};
