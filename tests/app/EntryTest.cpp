// The entry run in-process: one window "Form1" in the Luna look, and exit code 0 when it
// closes. It makes its own QApplication, so it lives in a test program of its own.
#include "app/Entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "app/VisualStyle.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/RecordingDesktop.h"
#include "tests/support/TemporaryFolder.h"
#include "ui/qt/Unit1.h"

namespace app {

namespace {

using test_support::RecordingDesktop;
using test_support::TemporaryFolder;

// Start-up shows no message; should the window report one, it is recorded here instead of
// waiting in a real box for a person.
struct SeenAtShow {
    bool called = false;
    bool isTForm1 = false;
    bool visible = false;
    QString objectName;
    QString applicationName;
    QString desktopFileName;
    QString styleSheet;
    Qt::LayoutDirection layoutDirection = Qt::LeftToRight;
    QStringList qtArguments;
    QString okButtonText;
};

// The text Qt gives the OK button of a message box, as the program's boxes show it.
QString OkButtonText() {
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok);
    return box.button(QMessageBox::Ok)->text();
}

// The program reads no command line; Qt's own options would mirror the window, replace its
// caption and move it.
TEST(Entry, ShowsForm1InTheLunaLookInChineseWhateverTheCommandLineAndEndsWithZero) {
    // Without the carried style the entry would wait on a real error box; fail at once instead.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/styles/luna.qss")));

    TemporaryFolder runtime;
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1), 0);

    char programName[] = "quenvoria";
    char reverse[] = "-reverse";
    char titleOption[] = "-qwindowtitle";
    char title[] = "Hijacked";
    char geometryOption[] = "-qwindowgeometry";
    char geometry[] = "300x200+7+9";
    char ownArgument[] = "--plates=elsewhere";
    char* argv[] = {programName,    reverse,  titleOption, title,
                    geometryOption, geometry, ownArgument, nullptr};
    int argc = 7;
    SeenAtShow seen;
    RecordingDesktop boxes;
    const int exitCode = RunEntry(argc, argv, boxes, [&seen](QWidget& window) {
        seen.called = true;
        seen.isTForm1 = qobject_cast<TForm1*>(&window) != nullptr;
        seen.visible = window.isVisible();
        seen.objectName = window.objectName();
        seen.applicationName = QApplication::applicationName();
        seen.desktopFileName = QGuiApplication::desktopFileName();
        seen.styleSheet = qApp->styleSheet();
        seen.layoutDirection = QApplication::layoutDirection();
        seen.qtArguments = QApplication::arguments();
        seen.okButtonText = OkButtonText();
        // The user closes the window once the loop runs.
        QTimer::singleShot(0, &window, &QWidget::close);
    });

    const std::vector<std::string>&shown = boxes.messages, &errors = boxes.errors;

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(shown.empty()) << shown.front();
    EXPECT_TRUE(errors.empty()) << errors.front();
    ASSERT_TRUE(seen.called);
    EXPECT_TRUE(seen.isTForm1);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.objectName, QStringLiteral("Form1"));
    EXPECT_EQ(seen.applicationName, QString::fromUtf8(expected::Title));
    // The desktop entry a shell groups the window with (example.quenvoria.Quenvoria.desktop).
    EXPECT_EQ(seen.desktopFileName, QStringLiteral("example.quenvoria.Quenvoria"));
    EXPECT_EQ(seen.styleSheet, *FindStyleSheet(QStringLiteral("luna"), QStringLiteral(":/styles")));
    EXPECT_EQ(seen.qtArguments, QStringList{QStringLiteral("quenvoria")});
    EXPECT_EQ(seen.layoutDirection, Qt::LeftToRight);
    // The caption and the place show on a real X server only; the play-through checks them.
    EXPECT_EQ(seen.okButtonText, QStringLiteral("确定"));
}

}  // namespace

}  // namespace app
