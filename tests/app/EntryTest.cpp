// The entry run in-process: one window "Form1" in the Luna look, and exit code 0 when it
// closes. It makes its own QApplication, so it lives in a test program of its own.
#include "Entry.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "QtBoundary.h"
#include "StartupNames.h"
#include "TempFolder.h"
#include "Unit1.h"
#include "VisualStyle.h"

namespace {

// Start-up shows no message; should the window report one, it is recorded here instead of
// waiting in a real box for a person.
class RecordingMessages : public Desktop {
  public:
    void ShowMessage(const QString& text) override { shown.append(text); }
    void ShowError(const QString& text) override { shown.append(text); }
    void OpenAddress(const QString&) override {}
    QStringList shown;
};

struct SeenAtShow {
    bool called = false;
    bool isTForm1 = false;
    bool visible = false;
    QString objectName;
    QString applicationName;
    QString styleSheet;
};

TEST(Entry, ShowsForm1InTheLunaLookAndEndsWithZeroWhenItCloses) {
    // Without the carried style the entry would wait on a real error box; fail at once instead.
    ASSERT_TRUE(QFile::exists(QStringLiteral(":/styles/luna.qss")));

    TempFolder runtime;
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1), 0);

    char programName[] = "quenvoria";
    char* argv[] = {programName, nullptr};
    int argc = 1;
    SeenAtShow seen;
    RecordingMessages messages;
    Desktop* previous = InstallDesktop(&messages);
    const int exitCode = RunEntry(argc, argv, [&seen](QWidget& window) {
        seen.called = true;
        seen.isTForm1 = qobject_cast<TForm1*>(&window) != nullptr;
        seen.visible = window.isVisible();
        seen.objectName = window.objectName();
        seen.applicationName = QApplication::applicationName();
        seen.styleSheet = qApp->styleSheet();
        // The user closes the window once the loop runs.
        QTimer::singleShot(0, &window, &QWidget::close);
    });

    InstallDesktop(previous);

    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(messages.shown.isEmpty()) << messages.shown.join('\n').toStdString();
    ASSERT_TRUE(seen.called);
    EXPECT_TRUE(seen.isTForm1);
    EXPECT_TRUE(seen.visible);
    EXPECT_EQ(seen.objectName, QStringLiteral("Form1"));
    EXPECT_EQ(seen.applicationName, QString::fromUtf8(ApplicationTitle));
    EXPECT_EQ(seen.styleSheet, *FindStyleSheet(QStringLiteral("luna"), QStringLiteral(":/styles")));
}

}  // namespace
