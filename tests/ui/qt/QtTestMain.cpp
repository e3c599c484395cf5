#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>

#include "resources/ResourcePaths.h"

// Widgets need an application object before they exist. Without a display the tests draw
// offscreen, also when only their names are listed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // The window is tested in the look the program gives it.
    QFile luna(QString(ResourcePaths::StyleRoot) + "luna.qss");
    if (!luna.open(QIODevice::ReadOnly)) {
        qFatal("the Luna style sheet is not built in");
    }
    app.setStyleSheet(QString::fromUtf8(luna.readAll()));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
