#include <gtest/gtest.h>

#include <QApplication>

#include "WebLinks.h"

// Widgets need an application object before they exist. Without a display the tests draw
// offscreen, also when only their names are listed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    // No test ever opens a real browser.
    InstallAddressOpener([](const QString&) {});
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
