#pragma once

#include <QString>

// The program's modal boxes: plain messages from the test and the reports of errors that ended
// a handler. Everything goes through the layer installed here, so tests can record instead of
// opening boxes that would wait for a person.
class MessageLayer {
  public:
    virtual ~MessageLayer() = default;
    // One OK button, no icon; returns once dismissed.
    virtual void ShowModalMessage(const QString& text) = 0;
    // Critical icon, one OK button; `text` is shown as given.
    virtual void ShowError(const QString& text) = 0;
};

// Boxes captioned with the application title.
class MessageBoxLayer : public MessageLayer {
  public:
    void ShowModalMessage(const QString& text) override;
    void ShowError(const QString& text) override;
};

inline constexpr const char* kMessageCaption = "Quenvoria";

// The layer in use; a MessageBoxLayer unless another one is installed.
MessageLayer& Messages();
// Installs `layer` (nullptr restores the boxes) and returns the one it replaces.
MessageLayer* InstallMessageLayer(MessageLayer* layer);

// An error's message as the error box shows it: a full stop is added when the last character
// has a code above that of ".", so a message ending in "." or a space is left alone.
QString ErrorBoxText(const QString& message);
