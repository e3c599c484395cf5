// The program on a private X server, as a user meets it: played through once (under the
// sanitizers in the sanitizer build), and started without a session bus.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/Command.h"
#include "tests/support/ExpectedTexts.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/VirtualDisplay.h"

namespace app {

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;
using test_support::Arguments;
using test_support::BackgroundProcess;
using test_support::CommandResult;
using test_support::RunCommand;
using test_support::TemporaryFolder;
using test_support::VirtualDisplay;

// Case-sensitive substring match; an empty `part` is found in any text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ProgramOnX, PlaysThroughOnceWithoutAFault) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    // The program keeps its lock in the runtime folder, so a fresh one keeps this run from meeting
    // a copy already running on the machine.
    TemporaryFolder runtime;
    // The probe itself checks that -reverse had no effect; a mirrored layout reaches this test
    // only as exit code 1.
    const Arguments play{PLAY_THROUGH_PROBE, "-reverse",         "-qwindowtitle",
                         "Hijacked",         "-qwindowgeometry", "300x200+7+9"};
    // The 600 seconds exceed the probe's own limit of 240, so a stuck play ends itself and says
    // why before it is cut off here.
    const CommandResult result = RunCommand(play, std::chrono::seconds(600),
                                            {{"QT_QPA_PLATFORM", "xcb"},
                                             {"DISPLAY", display.Name()},
                                             {"XDG_RUNTIME_DIR", runtime.Path()}});

    EXPECT_FALSE(result.timedOut);
    EXPECT_EQ(result.exitCode, 0) << result.output;
    // The exit code is not enough: by default the undefined-behaviour sanitizer prints "runtime
    // error:" and lets the program run on, so it could still end with 0.
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:"})
        EXPECT_FALSE(Contains(result.output, report)) << result.output;
}

// The line xwininfo gives for the window titled `title`: id "title": (class) geometry...
std::string WindowLine(const VirtualDisplay& display, const std::string& title) {
    const CommandResult tree =
        RunCommand({"xwininfo", "-display", display.Name(), "-root", "-tree"}, 10s);
    std::istringstream lines(tree.output);
    // The quotes and the colon make the whole title match: for Hijacked the text sought is `
    // "Hijacked": `, which a window titled "Hijacked 2" does not contain. The first match wins.
    for (std::string line; std::getline(lines, line);)
        if (Contains(line, " \"" + title + "\": ")) return line;
    // Empty when no window bears the title or xwininfo printed nothing.
    return {};
}

// -qwindowtitle would replace the caption the X server shows, -qwindowgeometry would move the
// window there.
TEST(ProgramOnX, QtsOwnOptionsChangeNeitherCaptionNorPlace) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    TemporaryFolder runtime;
    // Declared after the display and the folder, so it is destroyed before both.
    BackgroundProcess program(
        {QUENVORIA_PROGRAM, "-qwindowtitle", "Hijacked", "-qwindowgeometry", "300x200+7+9"},
        {{"QT_QPA_PLATFORM", "xcb"},
         {"DISPLAY", display.Name()},
         {"XDG_RUNTIME_DIR", runtime.Path()}});
    ASSERT_TRUE(program.Started());
    // Finding the window by its proper caption shows that -qwindowtitle did not take hold. On
    // failure the message adds the line of a window titled Hijacked, if there is one.
    ASSERT_TRUE(display.WaitForWindowTitled(expected::WindowCaption, std::chrono::seconds(60)))
        << "no window titled " << expected::WindowCaption << ":\n"
        << WindowLine(display, "Hijacked");
    const std::string line = WindowLine(display, expected::WindowCaption);
    EXPECT_FALSE(Contains(line, "+7+9")) << line;
}

// Processes whose environment names `displayName`: the ones the program (or something it
// started) left on that display.
std::vector<pid_t> ProcessesOnDisplay(const std::string& displayName) {
    const std::string wanted = "DISPLAY=" + displayName;
    std::vector<pid_t> found;
    for (const auto& entry : fs::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Only the all-digit entries of /proc are processes.
        if (name.find_first_not_of("0123456789") != std::string::npos) continue;
        // A process that has ended meanwhile, or whose environment this user may not read, yields
        // an empty text and so no match.
        std::ifstream environ(entry.path() / "environ", std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(environ)),
                               std::istreambuf_iterator<char>());
        std::size_t start = 0;
        // Entries are separated by NUL bytes. In "DISPLAY=:9\0HOME=/\0" the first runs from 0 to
        // 10 and the next starts at 11.
        for (std::size_t end; (end = text.find('\0', start)) != std::string::npos;
             start = end + 1) {
            // Compares the whole entry, so display :9 does not match a process on :99.
            if (text.compare(start, end - start, wanted) == 0) {
                found.push_back(static_cast<pid_t>(std::stol(name)));
                break;
            }
        }
    }
    return found;
}

TEST(ProgramOnX, LeavesNoBusDaemonBehindWhereThereIsNoSessionBus) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    TemporaryFolder runtime;  // holds no "bus" socket
    {
        // The bus address is emptied rather than inherited, so the session bus of whoever runs the
        // test stays out of it. The inner block ends the program's life before the search for
        // leftovers.
        BackgroundProcess program({QUENVORIA_PROGRAM}, {{"QT_QPA_PLATFORM", "xcb"},
                                                        {"DISPLAY", display.Name()},
                                                        {"XDG_RUNTIME_DIR", runtime.Path()},
                                                        {"DBUS_SESSION_BUS_ADDRESS", ""}});
        ASSERT_TRUE(program.Started());
        // Not an ASSERT, so that the program is still stopped and leftovers are still looked for
        // when no window came up.
        EXPECT_TRUE(display.WaitForWindowTitled(expected::WindowCaption, std::chrono::seconds(60)));
        program.Stop(std::chrono::seconds(10));
    }
    // Gives processes that are already shutting down time to go, so they are not counted as left
    // behind.
    std::this_thread::sleep_for(500ms);
    const std::vector<pid_t> left = ProcessesOnDisplay(display.Name());
    for (const pid_t pid : left) {
        std::ifstream commandLine("/proc/" + std::to_string(pid) + "/cmdline");
        std::string name;
        // Arguments in cmdline are separated by NUL bytes; the first is the command's name.
        std::getline(commandLine, name, '\0');
        ADD_FAILURE() << "left running: " << pid << " " << name;
        // Keeps a leftover from outliving the test; its name has been read by then, as it could
        // not be afterwards.
        kill(pid, SIGKILL);
    }
}

// Unique connection names (":1.n") on the bus at `address`, the asking one included.
int ConnectionsOnBus(const std::string& address) {
    const CommandResult names =
        RunCommand({"dbus-send", "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                    "/org/freedesktop/DBus", "org.freedesktop.DBus.ListNames"},
                   10s);
    int count = 0;
    // The opening quote belongs to the pattern because the reply's header names the asker's
    // connection without quotes. A list of "org.freedesktop.DBus", ":1.0" and ":1.3" gives 2; a
    // failed command gives 0.
    for (std::size_t at = 0; (at = names.output.find("\":1.", at)) != std::string::npos; ++at)
        ++count;
    return count;
}

// Without a session bus, the accessibility bus the display announces is still reached: a
// screen reader keeps seeing the program.
TEST(ProgramOnX, ReachesTheAccessibilityBusTheDisplayAnnouncesWithoutASessionBus) {
    VirtualDisplay display;
    ASSERT_TRUE(display.Started()) << "Xvfb did not start";
    TemporaryFolder folder;
    const std::string socket = folder.Child("a11y");
    const std::string address = "unix:path=" + socket;
    // With --nofork the daemon stays the very process started here, instead of detaching from it.
    BackgroundProcess accessibilityBus(
        {"dbus-daemon", "--session", "--nofork", "--address=" + address}, {});
    // The socket file shows that the bus is up; the wait lasts at most 200 times 50 ms, about 10
    // seconds.
    for (int tries = 0; tries < 200 && !fs::exists(socket); ++tries)
        std::this_thread::sleep_for(50ms);
    ASSERT_TRUE(fs::exists(socket)) << "the accessibility bus did not start";
    // Announces the bus as a string property on the root window, before the program starts and can
    // look for it.
    const CommandResult announced =
        RunCommand({"xprop", "-display", display.Name(), "-root", "-format", "AT_SPI_BUS", "8s",
                    "-set", "AT_SPI_BUS", address},
                   10s);
    ASSERT_EQ(announced.exitCode, 0) << announced.output;
    // The baseline includes the asking dbus-send, as each later count does, so it cancels out in
    // the comparison.
    const int before = ConnectionsOnBus(address);

    // Both address variables are emptied, so no address inherited from the test's own environment
    // can lead the program to a bus.
    BackgroundProcess program({QUENVORIA_PROGRAM}, {{"QT_QPA_PLATFORM", "xcb"},
                                                    {"DISPLAY", display.Name()},
                                                    {"XDG_RUNTIME_DIR", folder.Path()},
                                                    {"DBUS_SESSION_BUS_ADDRESS", ""},
                                                    {"AT_SPI_BUS_ADDRESS", ""}});
    ASSERT_TRUE(display.WaitForWindowTitled(expected::WindowCaption, std::chrono::seconds(60)));
    int during = before;
    // The connection may come after the window shows, so the count is repeated up to 100 times and
    // stops at the first rise, for example from 1 to 2.
    for (int tries = 0; tries < 100 && during <= before; ++tries) {
        std::this_thread::sleep_for(100ms);
        during = ConnectionsOnBus(address);
    }
    EXPECT_GT(during, before) << "the program did not connect to the accessibility bus";
}

}  // namespace

}  // namespace app
