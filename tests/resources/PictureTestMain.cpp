#include <gtest/gtest.h>

#include <QGuiApplication>

// Drawing text and loading image plugins need a GUI application. CTest runs the tests with
// QT_QPA_PLATFORM=offscreen; test discovery runs this program without that setting, so the
// offscreen platform is also the fallback here: these tests never need a screen.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
