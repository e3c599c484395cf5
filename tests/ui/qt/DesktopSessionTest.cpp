// The installed-style program on a real X server with a window manager, as a person meets it:
// where the framed window opens, at the normal and at a large scale factor, and what ties it to
// its desktop entry. The program is started as a process and looked at with the X utilities.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "tests/support/Command.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace {

using test_support::Arguments;
using test_support::BackgroundProcess;
using test_support::Environment;
using test_support::RunCommand;
using test_support::TemporaryFolder;
using test_support::VirtualDisplay;

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 1024;
const std::string WindowTitle = expected::WindowCaption;

template <typename Condition>
bool WaitFor(Condition condition, std::chrono::milliseconds timeout = std::chrono::seconds(15)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return condition();
}

// A private X server with the Openbox window manager, for the whole test program.
class WindowManagerSession {
  public:
    WindowManagerSession()
        : display_(std::to_string(ScreenWidth) + "x" + std::to_string(ScreenHeight) + "x24"),
          manager_({"openbox"}, {{"DISPLAY", display_.Name()}}) {
        ready_ =
            display_.Started() && WaitFor([&] {
                return Tool({"xprop", "-root", "_NET_SUPPORTING_WM_CHECK"}).find("window id") !=
                       std::string::npos;
            });
    }
    ~WindowManagerSession() { manager_.Stop(std::chrono::seconds(5)); }

    bool Ready() const { return ready_; }
    const std::string& Display() const { return display_.Name(); }

    // The output of an X utility run on the session's display.
    std::string Tool(const Arguments& arguments) const {
        return RunCommand(arguments, std::chrono::seconds(10), {{"DISPLAY", display_.Name()}})
            .output;
    }

  private:
    VirtualDisplay display_;
    BackgroundProcess manager_;
    bool ready_ = false;
};

WindowManagerSession* session = nullptr;

struct Frame {
    int left, top, width, height;
};

// The first number the pattern's group catches in `text`, if any.
std::optional<int> NumberAfter(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern))) return std::nullopt;
    return std::stoi(match[1].str());
}

// The program, started on the session's display with its own runtime folder.
class RunningProgram {
  public:
    explicit RunningProgram(const Environment& extra = {})
        : program_({QUENVORIA_PROGRAM}, Settings(extra)) {}
    ~RunningProgram() { program_.Stop(std::chrono::seconds(5)); }

    // The window's frame on screen, once the window manager has framed and placed it.
    std::optional<Frame> WindowFrame() const {
        if (!WaitFor([&] { return ReadFrame().has_value(); })) return std::nullopt;
        // The program centres the frame once its size is known; let that move settle.
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        return ReadFrame();
    }

  private:
    Environment Settings(Environment extra) const {
        extra.insert(extra.begin(), {{"DISPLAY", session->Display()},
                                     {"QT_QPA_PLATFORM", "xcb"},
                                     {"XDG_RUNTIME_DIR", runtime_.Path()}});
        return extra;
    }

    // The client's place and size, widened by the frame extents the window manager reports.
    static std::optional<Frame> ReadFrame() {
        const std::string extents =
            session->Tool({"xprop", "-name", WindowTitle, "_NET_FRAME_EXTENTS"});
        const std::string info = session->Tool({"xwininfo", "-name", WindowTitle});
        std::smatch e;
        if (!std::regex_search(extents, e, std::regex(R"(= (\d+), (\d+), (\d+), (\d+))"))) {
            return std::nullopt;
        }
        const auto x = NumberAfter(info, R"(Absolute upper-left X:\s+(-?\d+))");
        const auto y = NumberAfter(info, R"(Absolute upper-left Y:\s+(-?\d+))");
        const auto w = NumberAfter(info, R"(Width:\s+(\d+))");
        const auto h = NumberAfter(info, R"(Height:\s+(\d+))");
        if (!x || !y || !w || !h) return std::nullopt;
        const int left = std::stoi(e[1].str()), right = std::stoi(e[2].str());
        const int top = std::stoi(e[3].str()), bottom = std::stoi(e[4].str());
        return Frame{*x - left, *y - top, *w + left + right, *h + top + bottom};
    }

    TemporaryFolder runtime_;
    BackgroundProcess program_;
};

class DesktopSessionTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(session->Ready()) << "no X server with a window manager"; }
};

TEST_F(DesktopSessionTest, TheWholeFrameOpensInTheMiddleOfTheScreen) {
    RunningProgram program;
    const std::optional<Frame> frame = program.WindowFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_GT(frame->height, 520);  // framed, with a title bar
    EXPECT_NEAR(frame->left + frame->width / 2.0, ScreenWidth / 2.0, 1.0);
    EXPECT_NEAR(frame->top + frame->height / 2.0, ScreenHeight / 2.0, 1.0);
}

TEST_F(DesktopSessionTest, AtScaleFactorTwoTheTitleBarStaysOnScreen) {
    RunningProgram program(Environment{{"QT_SCALE_FACTOR", "2"}});
    const std::optional<Frame> frame = program.WindowFrame();
    ASSERT_TRUE(frame.has_value());
    EXPECT_GT(frame->height, ScreenHeight);  // taller than the screen: it cannot all show
    EXPECT_GE(frame->top, 0);
    EXPECT_GE(frame->left, 0);
}

TEST_F(DesktopSessionTest, WindowShowsTheIconAndBelongsToItsDesktopEntry) {
    RunningProgram program;
    ASSERT_TRUE(program.WindowFrame().has_value());
    const std::string icon = session->Tool({"xprop", "-name", WindowTitle, "_NET_WM_ICON"});
    EXPECT_NE(icon.find("Icon (128 x 128)"), std::string::npos) << icon.substr(0, 200);

    std::ifstream entry(QUENVORIA_DESKTOP_ENTRY);
    ASSERT_TRUE(entry.is_open());
    std::stringstream entryText;
    entryText << entry.rdbuf();
    std::smatch wmClass;
    const std::string entryContent = entryText.str();
    ASSERT_TRUE(std::regex_search(entryContent, wmClass, std::regex(R"(StartupWMClass=(\S+))")));
    const std::string windowClass = session->Tool({"xprop", "-name", WindowTitle, "WM_CLASS"});
    EXPECT_NE(windowClass.find("\"" + wmClass[1].str() + "\"\n"), std::string::npos) << windowClass;
}

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    WindowManagerSession windowManager;
    session = &windowManager;
    return RUN_ALL_TESTS();
}
