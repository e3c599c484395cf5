/*
 * An event filter on the window asks the application to quit at the first paint event and ignores
 * later ones.
 */
#include "bench/QuitOnFirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace bench {

namespace {

class FirstPaintWatcher : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued, so the paint in progress finishes first.
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        // Passing the event on lets the window still paint itself.
        return QObject::eventFilter(watched, event);
    }

  private:
    bool seen_ = false;
};

}  // namespace

void QuitOnFirstPaint(QWidget& window) {
    // As the window's child, the watcher is deleted along with it.
    window.installEventFilter(new FirstPaintWatcher(&window));
}

}  // namespace bench
