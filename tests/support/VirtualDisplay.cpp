#include "tests/support/VirtualDisplay.h"

#include <filesystem>
#include <fstream>
#include <thread>

namespace test_support {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

fs::path SocketOf(int number) {
    return "/tmp/.X11-unix/X" + std::to_string(number);
}

// A display number no other X server on this machine uses.
int FreeDisplayNumber() {
    for (int number = 57;; ++number)
        if (!fs::exists(SocketOf(number)) &&
            !fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
            return number;
}

// The process that holds display `number`, as its server's lock file says; -1 for none.
pid_t LockHolder(int number) {
    std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
    long pid = -1;
    lock >> pid;
    return static_cast<pid_t>(pid);
}

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    // Tests run side by side may pick the same free number at the same moment. The server that
    // comes second finds the display taken and ends at once; its test tries the next number.
    for (int attempt = 0; attempt < 20; ++attempt) {
        const int number = FreeDisplayNumber();
        name_ = ":" + std::to_string(number);
        // -noreset: what a test puts on the root window stays when the client that put it
        // leaves.
        server_ = std::make_unique<BackgroundProcess>(
            Arguments{"Xvfb", name_, "-noreset", "-nolisten", "tcp", "-screen", "0", screen},
            Environment{});
        const auto ours = [&] {
            return LockHolder(number) == server_->Pid() && fs::exists(SocketOf(number));
        };
        const auto deadline = Clock::now() + std::chrono::seconds(15);
        while (server_->Running() && !ours() && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        started_ = server_->Running() && ours();
        if (started_ || server_->Running()) return;
    }
}

bool VirtualDisplay::WaitForWindowTitled(const std::string& title,
                                         std::chrono::seconds timeout) const {
    // xwininfo lists every window as: id "title": (class) geometry...
    const std::string quoted = " \"" + title + "\": ";
    const auto deadline = Clock::now() + timeout;
    do {
        const CommandResult tree =
            RunCommand({"xwininfo", "-display", name_, "-root", "-tree"}, std::chrono::seconds(10));
        if (tree.output.find(quoted) != std::string::npos) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
    } while (Clock::now() < deadline);
    return false;
}

}  // namespace test_support
