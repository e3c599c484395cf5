// Starts the real program to check that only one copy runs at a time.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "TempFolder.h"

namespace {

using namespace std::chrono_literals;

// A started copy of the program whose output goes to files, so the test can tell whether it
// said anything.
struct RunningCopy {
    pid_t pid = -1;
    std::string outPath;
    std::string errPath;
};

RunningCopy StartProgram(const TempFolder& runtime, const std::string& label) {
    RunningCopy copy{-1, runtime.Child(label + ".out"), runtime.Child(label + ".err")};
    copy.pid = fork();
    if (copy.pid == 0) {
        // Its own runtime folder, so it never meets a copy really running on this machine.
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        const int out = open(copy.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(copy.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execl(QUENVORIA_PROGRAM, QUENVORIA_PROGRAM, static_cast<char*>(nullptr));
        _exit(127);
    }
    return copy;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Whether the kernel lists a flock() on `lockPath`. Looking in /proc/locks, rather than trying
// the lock, never takes the lock away from a copy that is just starting.
bool SomeoneHoldsFlock(const std::string& lockPath) {
    struct stat info {};
    if (stat(lockPath.c_str(), &info) != 0) return false;
    char device[64];
    std::snprintf(device, sizeof device, "%02x:%02x:%lu", major(info.st_dev), minor(info.st_dev),
                  static_cast<unsigned long>(info.st_ino));
    std::ifstream locks("/proc/locks");
    std::string line;
    while (std::getline(locks, line)) {
        std::istringstream fields(line);
        std::string number, kind, mode, access, pid, file;
        fields >> number >> kind >> mode >> access >> pid >> file;
        if (kind == "FLOCK" && file == device) return true;
    }
    return false;
}

bool WaitUntilHoldingLock(const RunningCopy& copy, const std::string& lockPath) {
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (std::chrono::steady_clock::now() < deadline) {
        if (SomeoneHoldsFlock(lockPath)) return true;
        if (WaitForExit(copy.pid, 0ms)) return false;  // ended before taking the lock
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

bool StillRunning(pid_t pid) {
    return !WaitForExit(pid, 0ms).has_value();
}

TEST(SingleCopy, SecondCopyEndsSilentlyAndAKilledCopyDoesNotBlockTheNext) {
    TempFolder runtime;
    const std::string lockPath = runtime.Child("Drelmocast.lock");

    const RunningCopy first = StartProgram(runtime, "first");
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(WaitUntilHoldingLock(first, lockPath)) << ReadFile(first.errPath);

    const RunningCopy second = StartProgram(runtime, "second");
    ASSERT_GT(second.pid, 0);
    const auto secondExit = WaitForExit(second.pid, 5s);
    if (!secondExit) KillAndReap(second.pid, SIGKILL);
    EXPECT_EQ(secondExit, 0);
    EXPECT_EQ(ReadFile(second.outPath), "");
    EXPECT_EQ(ReadFile(second.errPath), "");
    EXPECT_TRUE(StillRunning(first.pid));
    EXPECT_TRUE(SomeoneHoldsFlock(lockPath));

    // However the first copy ends, the system drops its lock and a new copy runs normally.
    KillAndReap(first.pid, SIGKILL);
    EXPECT_FALSE(SomeoneHoldsFlock(lockPath));
    const RunningCopy third = StartProgram(runtime, "third");
    ASSERT_GT(third.pid, 0);
    EXPECT_TRUE(WaitUntilHoldingLock(third, lockPath)) << ReadFile(third.errPath);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(StillRunning(third.pid));
    KillAndReap(third.pid, SIGTERM);
}

TEST(SingleCopy, EndsSilentlyWhenTheLockCannotBeTaken) {
    TempFolder runtime;
    // A link where the lock file belongs is never followed, so the claim fails.
    const std::string lockPath = runtime.Child("Drelmocast.lock");
    ASSERT_EQ(symlink(runtime.Child("elsewhere").c_str(), lockPath.c_str()), 0);

    const RunningCopy copy = StartProgram(runtime, "blocked");
    ASSERT_GT(copy.pid, 0);
    const auto exitCode = WaitForExit(copy.pid, 5s);
    if (!exitCode) KillAndReap(copy.pid, SIGKILL);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(ReadFile(copy.outPath), "");
    EXPECT_EQ(ReadFile(copy.errPath), "");
}

}  // namespace
