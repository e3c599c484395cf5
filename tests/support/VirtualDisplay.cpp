#include "VirtualDisplay.h"

#include <filesystem>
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

}  // namespace

VirtualDisplay::VirtualDisplay(const std::string& screen) {
    const int number = FreeDisplayNumber();
    name_ = ":" + std::to_string(number);
    // -noreset: what a test puts on the root window stays when the client that put it leaves.
    server_ = std::make_unique<BackgroundProcess>(
        Arguments{"Xvfb", name_, "-noreset", "-nolisten", "tcp", "-screen", "0", screen},
        Environment{});
    const auto deadline = Clock::now() + std::chrono::seconds(15);
    while (server_->Running() && !fs::exists(SocketOf(number)) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    started_ = server_->Running() && fs::exists(SocketOf(number));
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
