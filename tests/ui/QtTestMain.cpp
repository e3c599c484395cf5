#include <gtest/gtest.h>

#include <QApplication>

#include "QtBoundary.h"

namespace {

// Real boxes, but no browser: no test ever opens a web page.
class NoBrowserDesktop : public SystemDesktop {
  public:
    void OpenAddress(const QString&) override {}
};

}  // namespace

// Widgets need an application object before they exist. Without a display the tests draw
// offscreen, also when only their names are listed.
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    NoBrowserDesktop noBrowser;
    InstallDesktop(&noBrowser);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
