#pragma once

class QWidget;

namespace bench {

// Ends the event loop as soon as `window` has been painted for the first time, so a start-up
// measurement stops when the user would first see the window.
void QuitOnFirstPaint(QWidget& window);

}  // namespace bench
