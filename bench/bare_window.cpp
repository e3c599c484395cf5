// The yardstick for start-up: a bare Qt Widgets window of the main window's size, ending once
// it has been painted. With the argument "chinese-text" it also shows one line of Chinese
// text in the window's font, which separates the cost of loading a CJK font from the rest.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "bench/QuitOnFirstPaint.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(506, 520);
    if (argc > 1 && QString::fromUtf8(argv[1]) == QStringLiteral("chinese-text")) {
        auto* line = new QLabel(QStringLiteral("当前为第1题"), &window);
        QFont font(QStringLiteral("SimSun"));
        font.setPixelSize(12);
        line->setFont(font);
    }
    window.show();
    bench::QuitOnFirstPaint(window);
    QApplication::exec();
    return 0;
}
