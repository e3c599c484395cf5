// The installed-style program on a real X server with a window manager, as a person meets it:
// where the framed window opens, at the normal and at a large scale factor, and what ties it to
// its desktop entry. The program is started as a process and looked at with the X utilities.
#include <gtest/gtest.h>

#include "ExpectedTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <memory>
#include <optional>

namespace {

// The virtual screen's size in pixels. The centring checks and the "taller than the screen" check
// below are worked out from these two values.
constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
// The X utilities find the window by this exact title, so a caption that differs from the
// program's makes every lookup come back empty.
const QString WindowTitle = expected::WindowCaption;

// Runs one command-line tool against the given display and returns its standard output. A tool
// that cannot start gives an empty string, which callers see as text that does not match. The wait
// is limited to 10 seconds so that a hanging tool cannot block the test program.
QString RunTool(const QString& display, const QString& program, const QStringList& arguments) {
    QProcess tool;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("DISPLAY", display);
    tool.setProcessEnvironment(environment);
    tool.start(program, arguments);
    tool.waitForFinished(10000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A private X server with the Openbox window manager, for the whole test program.
class WindowManagerSession {
  public:
    WindowManagerSession() {
        // Takes the first display number from 71 to 199 with neither a socket nor a lock file, so
        // that a server already running is left alone. If 71 is taken and 72 is free, display_
        // becomes ":72" and the loop ends.
        for (int number = 71; number < 200 && display_.isEmpty(); ++number) {
            if (!QFile::exists(QString("/tmp/.X11-unix/X%1").arg(number)) &&
                !QFile::exists(QString("/tmp/.X%1-lock").arg(number))) {
                display_ = QString(":%1").arg(number);
            }
        }
        server_.start("Xvfb", {display_, "-nolisten", "tcp", "-screen", "0",
                               QString("%1x%2x24").arg(ScreenWidth).arg(ScreenHeight)});
        // The socket appears once the server accepts connections, and the window manager needs
        // that to start. mid(1) drops the colon, so ":72" leads to /tmp/.X11-unix/X72.
        WaitFor([&] { return QFile::exists("/tmp/.X11-unix/X" + display_.mid(1)); });
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display_);
        manager_.setProcessEnvironment(environment);
        manager_.start("openbox", {});
        // A window manager that follows the EWMH standard sets this property on the root window
        // when it takes over. Until then xprop prints no window id, so ready_ stays false if the
        // manager never comes up.
        ready_ = WaitFor([&] {
            return RunTool(display_, "xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"})
                .contains("window id");
        });
    }
    ~WindowManagerSession() {
        // The window manager is a client of the server, so it is ended first. Each process gets 5
        // seconds to leave by itself before it is killed.
        for (QProcess* process : {&manager_, &server_}) {
            process->terminate();
            if (!process->waitForFinished(5000)) process->kill();
        }
    }

    bool Ready() const { return ready_; }
    const QString& Display() const { return display_; }

    // Polls every 100 ms and returns as soon as the condition holds. The default limit means 150
    // sleeps and then one last check; time spent inside the condition itself is not counted.
    template <typename Condition>
    static bool WaitFor(Condition condition, int milliseconds = 15000) {
        for (int waited = 0; waited < milliseconds; waited += 100) {
            if (condition()) return true;
            QThread::msleep(100);
        }
        return condition();
    }

  private:
    QString display_;
    QProcess server_;
    QProcess manager_;
    bool ready_ = false;
};

// Set by main before the tests run and not owned here. The object lives on main's stack until
// RUN_ALL_TESTS has returned.
WindowManagerSession* session = nullptr;

// A window's outer rectangle in screen pixels, with the title bar and borders included.
struct Frame {
    int left, top, width, height;
};

// The program, started on the session's display with its own runtime folder.
class RunningProgram {
  public:
    explicit RunningProgram(const QProcessEnvironment& extra = {}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", session->Display());
        environment.insert("QT_QPA_PLATFORM", "xcb");
        environment.insert("XDG_RUNTIME_DIR", runtime_.path());
        // Inserted last, so a test's own settings win over the defaults above.
        for (const QString& key : extra.keys()) environment.insert(key, extra.value(key));
        // XDG_RUNTIME_DIR is expected to be accessible to its owner alone, so the folder's
        // permissions are narrowed before the program starts.
        QFile::setPermissions(runtime_.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        program_.setProcessEnvironment(environment);
        program_.start(QUENVORIA_PROGRAM, {});
    }
    ~RunningProgram() {
        program_.terminate();
        if (!program_.waitForFinished(5000)) program_.kill();
    }

    QString Tool(const QString& program, QStringList arguments) const {
        return RunTool(session->Display(), program, arguments);
    }

    // The window's frame on screen, once the window manager has framed and placed it.
    std::optional<Frame> WindowFrame() const {
        if (!WindowManagerSession::WaitFor([&] { return ReadFrame().has_value(); })) {
            return std::nullopt;
        }
        // The program centres the frame once its size is known; let that move settle.
        QThread::msleep(500);
        // Read again instead of reusing the first result, which may have been taken before the
        // program moved the frame.
        return ReadFrame();
    }

  private:
    // The client's place and size, widened by the frame extents the window manager reports.
    std::optional<Frame> ReadFrame() const {
        // _NET_FRAME_EXTENTS lists left, right, top and bottom in that order, which is why
        // captures 1 and 2 are the horizontal pair. The property is missing until the window
        // manager has framed the window, and then no frame is returned.
        const QString extents = Tool("xprop", {"-name", WindowTitle, "_NET_FRAME_EXTENTS"});
        const QString info = Tool("xwininfo", {"-name", WindowTitle});
        const auto e = QRegularExpression(R"(= (\d+), (\d+), (\d+), (\d+))").match(extents);
        const auto x = QRegularExpression(R"(Absolute upper-left X:\s+(-?\d+))").match(info);
        const auto y = QRegularExpression(R"(Absolute upper-left Y:\s+(-?\d+))").match(info);
        const auto w = QRegularExpression(R"(Width:\s+(\d+))").match(info);
        const auto h = QRegularExpression(R"(Height:\s+(\d+))").match(info);
        if (!e.hasMatch() || !x.hasMatch() || !y.hasMatch() || !w.hasMatch() || !h.hasMatch()) {
            return std::nullopt;
        }
        const int left = e.captured(1).toInt(), right = e.captured(2).toInt();
        const int top = e.captured(3).toInt(), bottom = e.captured(4).toInt();
        // For example, extents 1, 1, 20, 5 around a 506 x 520 client at (387, 259) give a frame at
        // (386, 239) of 508 x 545.
        return Frame{x.captured(1).toInt() - left, y.captured(1).toInt() - top,
                     w.captured(1).toInt() + left + right, h.captured(1).toInt() + top + bottom};
    }

    QTemporaryDir runtime_;
    QProcess program_;
};

class DesktopSessionTest : public testing::Test {
  protected:
    // A fatal failure in SetUp keeps the test body from running, so no program is started without
    // a display.
    void SetUp() override { ASSERT_TRUE(session->Ready()) << "no X server with a window manager"; }
};

TEST_F(DesktopSessionTest, TheWholeFrameOpensInTheMiddleOfTheScreen) {
    RunningProgram program;
    const std::optional<Frame> frame = program.WindowFrame();
    ASSERT_TRUE(frame.has_value());
    // The client area alone is 520 high, so anything greater shows that the extents were counted.
    EXPECT_GT(frame->height, 520);  // framed, with a title bar
    // Dividing by 2.0 keeps half pixels. An odd leftover cannot be split evenly, hence the
    // tolerance of one pixel.
    EXPECT_NEAR(frame->left + frame->width / 2.0, ScreenWidth / 2.0, 1.0);
    EXPECT_NEAR(frame->top + frame->height / 2.0, ScreenHeight / 2.0, 1.0);
}

TEST_F(DesktopSessionTest, AtScaleFactorTwoTheTitleBarStaysOnScreen) {
    QProcessEnvironment scaled;
    scaled.insert("QT_SCALE_FACTOR", "2");
    RunningProgram program(scaled);
    const std::optional<Frame> frame = program.WindowFrame();
    ASSERT_TRUE(frame.has_value());
    // The client alone is 2 x 520 = 1040 pixels high against a screen of 1024. Exact centring
    // would put the top edge above the screen, so top and left must be held at 0 or more.
    EXPECT_GT(frame->height, ScreenHeight);  // taller than the screen: it cannot all show
    EXPECT_GE(frame->top, 0);
    EXPECT_GE(frame->left, 0);
}

TEST_F(DesktopSessionTest, WindowShowsTheIconAndBelongsToItsDesktopEntry) {
    RunningProgram program;
    // Waiting for the frame first makes sure the window exists before xprop looks it up by name.
    ASSERT_TRUE(program.WindowFrame().has_value());
    const QString icon = program.Tool("xprop", {"-name", WindowTitle, "_NET_WM_ICON"});
    EXPECT_TRUE(icon.contains("Icon (128 x 128)")) << icon.left(200).toStdString();

    QFile entry(QUENVORIA_DESKTOP_ENTRY);
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    const auto wmClass =
        QRegularExpression(R"(StartupWMClass=(\S+))").match(QString::fromUtf8(entry.readAll()));
    ASSERT_TRUE(wmClass.hasMatch());
    const QString windowClass = program.Tool("xprop", {"-name", WindowTitle, "WM_CLASS"});
    // xprop prints WM_CLASS as two quoted strings, the instance and then the class. The desktop
    // entry must match the second, and the quotes in the comparison keep a longer name with the
    // same ending from passing.
    EXPECT_TRUE(windowClass.trimmed().endsWith("\"" + wmClass.captured(1) + "\""))
        << windowClass.toStdString();
}

}  // namespace

// The session is built before the tests and destroyed after the result is known, so one X server
// serves them all.
int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    WindowManagerSession windowManager;
    session = &windowManager;
    return RUN_ALL_TESTS();
}
