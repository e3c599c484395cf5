/*
 * Runs a callback at a widget's first show event through an event filter object that the widget
 * owns as its QObject parent.
 */
#include "FirstShow.h"

#include <QEvent>
#include <QWidget>
#include <utility>

namespace {

// Watches its widget's events until the first show, runs the action, then removes itself.
class FirstShowWatcher : public QObject {
  public:
    FirstShowWatcher(QWidget& widget, std::function<void()> action)
        : QObject(&widget), action_(std::move(action)) {
        widget.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            // Removed before the action runs, so a show event raised by the action cannot start it
            // again.
            watched->removeEventFilter(this);
            // Deletion waits for the event loop because this object and action_ are still in use
            // here.
            deleteLater();
            action_();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void()> action_;
};

}  // namespace

void RunOnFirstShow(QWidget& widget, std::function<void()> action) {
    new FirstShowWatcher(widget, std::move(action));
}
