// The yardstick for start-up: a bare Qt Widgets window of the main window's size, ending once
// it has been painted.
#include <QApplication>
#include <QWidget>

#include "QuitOnFirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(506, 520);
    window.show();
    QuitOnFirstPaint(window);
    QApplication::exec();
    return 0;
}
