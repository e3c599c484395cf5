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
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "tests/app/ReadOnlyFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace app {

namespace {

using namespace std::chrono_literals;
using test_support::KillAndReap;
using test_support::TemporaryFolder;
using test_support::WaitForExit;

// A started copy of the program whose output goes to files, so the test can tell whether it
// said anything.
struct RunningCopy {
    pid_t pid = -1;
    std::string outPath;
    std::string errPath;
};

// Where a copy looks for its lock: $XDG_RUNTIME_DIR and $TMPDIR, each unset when empty, and a
// folder made read-only for that copy alone.
struct CopyEnvironment {
    std::string runtimeDir;
    std::string temporaryDir;
    std::string readOnlyFolder;
};

void SetOrUnset(const char* name, const std::string& value) {
    value.empty() ? unsetenv(name) : setenv(name, value.c_str(), 1);
}

// Output files go to `outputFolder`, which the copy never looks at.
RunningCopy StartProgram(const CopyEnvironment& environment, const std::string& outputFolder,
                         const std::string& label) {
    RunningCopy copy{-1, outputFolder + "/" + label + ".out", outputFolder + "/" + label + ".err"};
    copy.pid = fork();
    if (copy.pid == 0) {
        SetOrUnset("XDG_RUNTIME_DIR", environment.runtimeDir);
        SetOrUnset("TMPDIR", environment.temporaryDir);
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        if (!environment.readOnlyFolder.empty() &&
            !MakeFolderReadOnlyForThisProcess(environment.readOnlyFolder))
            _exit(126);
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

// Its own runtime folder, so it never meets a copy really running on this machine.
CopyEnvironment OwnRuntimeFolder(const TemporaryFolder& runtime) {
    return {runtime.Path(), runtime.Path(), ""};
}

TEST(SingleCopy, SecondCopyEndsSilentlyAndAKilledCopyDoesNotBlockTheNext) {
    TemporaryFolder runtime;
    const std::string lockPath = runtime.Child("Drelmocast.lock");

    const RunningCopy first = StartProgram(OwnRuntimeFolder(runtime), runtime.Path(), "first");
    ASSERT_GT(first.pid, 0);
    ASSERT_TRUE(WaitUntilHoldingLock(first, lockPath)) << ReadFile(first.errPath);

    const RunningCopy second = StartProgram(OwnRuntimeFolder(runtime), runtime.Path(), "second");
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
    const RunningCopy third = StartProgram(OwnRuntimeFolder(runtime), runtime.Path(), "third");
    ASSERT_GT(third.pid, 0);
    EXPECT_TRUE(WaitUntilHoldingLock(third, lockPath)) << ReadFile(third.errPath);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(StillRunning(third.pid));
    KillAndReap(third.pid, SIGTERM);
}

// The second copy ends at once, without a word, and the first goes on holding `lockPath`.
void ExpectSecondCopyTurnedAway(const RunningCopy& first, const CopyEnvironment& environment,
                                const std::string& outputFolder, const std::string& lockPath) {
    const RunningCopy second = StartProgram(environment, outputFolder, "second");
    ASSERT_GT(second.pid, 0);
    const auto secondExit = WaitForExit(second.pid, 5s);
    if (!secondExit) KillAndReap(second.pid, SIGKILL);
    EXPECT_EQ(secondExit, 0) << "a second copy runs beside the first";
    EXPECT_EQ(ReadFile(second.outPath), "");
    EXPECT_EQ(ReadFile(second.errPath), "");
    EXPECT_TRUE(StillRunning(first.pid));
    EXPECT_TRUE(SomeoneHoldsFlock(lockPath));
}

std::string FallbackIn(const std::string& temporaryDir) {
    return temporaryDir + "/quenvoria-" + std::to_string(geteuid());
}

TEST(SingleCopy, AMissingRuntimeFolderThatAppearsLaterLetsNoSecondCopyIn) {
    TemporaryFolder temp;
    ASSERT_EQ(mkdir(temp.Child("tmp").c_str(), 0700), 0);
    const CopyEnvironment environment{temp.Child("runtime"), temp.Child("tmp"), ""};

    const RunningCopy first = StartProgram(environment, temp.Path(), "first");
    ASSERT_GT(first.pid, 0);
    const std::string inRuntime = temp.Child("runtime/Drelmocast.lock");
    const std::string inFallback = FallbackIn(temp.Child("tmp")) + "/Drelmocast.lock";
    const auto deadline = std::chrono::steady_clock::now() + 20s;
    while (!SomeoneHoldsFlock(inRuntime) && !SomeoneHoldsFlock(inFallback) &&
           std::chrono::steady_clock::now() < deadline && StillRunning(first.pid))
        std::this_thread::sleep_for(10ms);
    // Qt makes a missing runtime folder during start-up; made here too, so the test does not
    // depend on when Qt gets to it.
    mkdir(environment.runtimeDir.c_str(), 0700);

    ExpectSecondCopyTurnedAway(first, environment, temp.Path(), inRuntime);
    KillAndReap(first.pid, SIGKILL);
}

// An environment where the lock cannot go where the program would put it first.
struct BlockedCase {
    const char* label;
    // Makes the folders below `root` and returns the environment; nothing when the case
    // cannot be set up by this user.
    std::optional<CopyEnvironment> (*prepare)(const std::string& root);
    // Where the copy's lock is to be found; empty when none can be placed at all.
    const char* lockBelowRoot;
    // A file that must not appear: the guard never writes where others are in control.
    const char* untouchedBelowRoot;
};

// `relative` below `root`, with "UID" standing for this user's id; empty stays empty.
std::string BelowRoot(const std::string& root, std::string relative) {
    if (relative.empty()) return relative;
    if (const auto uid = relative.find("UID"); uid != std::string::npos)
        relative.replace(uid, 3, std::to_string(geteuid()));
    return root + "/" + relative;
}

void PrintTo(const BlockedCase& blocked, std::ostream* out) {
    *out << blocked.label;
}

bool MakeFolders(const std::string& root, std::initializer_list<const char*> names) {
    for (const char* name : names)
        if (mkdir((root + "/" + name).c_str(), 0700) != 0) return false;
    return true;
}

std::optional<CopyEnvironment> ReadOnlyRuntimeFolder(const std::string& root) {
    if (!MakeFolders(root, {"runtime", "tmp"})) return std::nullopt;
    return CopyEnvironment{root + "/runtime", root + "/tmp", root + "/runtime"};
}

std::optional<CopyEnvironment> MissingTemporaryFolder(const std::string& root) {
    return CopyEnvironment{"", root + "/no-such-tmp", ""};
}

std::optional<CopyEnvironment> LockPathIsAFolder(const std::string& root) {
    if (!MakeFolders(root, {"runtime", "runtime/Drelmocast.lock", "tmp"})) return std::nullopt;
    return CopyEnvironment{root + "/runtime", root + "/tmp", ""};
}

std::optional<CopyEnvironment> LockPathIsALink(const std::string& root) {
    if (!MakeFolders(root, {"runtime", "tmp"})) return std::nullopt;
    if (symlink((root + "/elsewhere").c_str(), (root + "/runtime/Drelmocast.lock").c_str()) != 0)
        return std::nullopt;
    return CopyEnvironment{root + "/runtime", root + "/tmp", ""};
}

std::optional<CopyEnvironment> RuntimeFolderIsALinkAndNoTemporaryFolder(const std::string& root) {
    if (!MakeFolders(root, {"target"})) return std::nullopt;
    if (symlink((root + "/target").c_str(), (root + "/runtime").c_str()) != 0) return std::nullopt;
    return CopyEnvironment{root + "/runtime", root + "/no-such-tmp", ""};
}

std::optional<CopyEnvironment> FallbackFolderWritableByOthers(const std::string& root) {
    if (!MakeFolders(root, {"tmp"})) return std::nullopt;
    const std::string planted = FallbackIn(root + "/tmp");
    if (mkdir(planted.c_str(), 0700) != 0 || chmod(planted.c_str(), 0777) != 0) return std::nullopt;
    return CopyEnvironment{"", root + "/tmp", ""};
}

std::optional<CopyEnvironment> FallbackFolderOfAnotherUser(const std::string& root) {
    // Only the superuser can make a folder that belongs to someone else.
    if (geteuid() != 0 || !MakeFolders(root, {"tmp"})) return std::nullopt;
    const std::string planted = FallbackIn(root + "/tmp");
    if (mkdir(planted.c_str(), 0700) != 0 || chown(planted.c_str(), 65534, 65534) != 0)
        return std::nullopt;
    return CopyEnvironment{"", root + "/tmp", ""};
}

class WhereTheLockIsBlocked : public testing::TestWithParam<BlockedCase> {};

TEST_P(WhereTheLockIsBlocked, TheProgramStillStartsAndNeverLocksWhereOthersRule) {
    TemporaryFolder temp;
    const auto environment = GetParam().prepare(temp.Path());
    if (!environment) GTEST_SKIP() << "this user cannot set up the case";

    const RunningCopy first = StartProgram(*environment, temp.Path(), "first");
    ASSERT_GT(first.pid, 0);
    const std::string lockPath = BelowRoot(temp.Path(), GetParam().lockBelowRoot);
    if (!lockPath.empty()) {
        ASSERT_TRUE(WaitUntilHoldingLock(first, lockPath)) << ReadFile(first.errPath);
    }
    // A copy that gave up would have ended long before: it does so before Qt starts.
    const auto ended = WaitForExit(first.pid, 1500ms);
    EXPECT_FALSE(ended.has_value()) << "ended with " << ended.value_or(0) << ":\n"
                                    << ReadFile(first.errPath);
    EXPECT_NE(access(BelowRoot(temp.Path(), GetParam().untouchedBelowRoot).c_str(), F_OK), 0);

    if (!ended && !lockPath.empty())
        ExpectSecondCopyTurnedAway(first, *environment, temp.Path(), lockPath);
    if (!ended) KillAndReap(first.pid, SIGTERM);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, WhereTheLockIsBlocked,
    testing::Values(
        BlockedCase{"ReadOnlyRuntimeFolder", ReadOnlyRuntimeFolder,
                    "tmp/quenvoria-UID/Drelmocast.lock", "runtime/Drelmocast.lock"},
        BlockedCase{"MissingTemporaryFolder", MissingTemporaryFolder, "", "no-such-tmp"},
        BlockedCase{"LockPathIsAFolder", LockPathIsAFolder, "tmp/quenvoria-UID/Drelmocast.lock",
                    "runtime/Drelmocast.lock/Drelmocast.lock"},
        BlockedCase{"LockPathIsALink", LockPathIsALink, "tmp/quenvoria-UID/Drelmocast.lock",
                    "elsewhere"},
        BlockedCase{"RuntimeFolderIsALinkAndNoTemporaryFolder",
                    RuntimeFolderIsALinkAndNoTemporaryFolder, "", "target/Drelmocast.lock"},
        BlockedCase{"FallbackFolderWritableByOthers", FallbackFolderWritableByOthers, "",
                    "tmp/quenvoria-UID/Drelmocast.lock"},
        BlockedCase{"FallbackFolderOfAnotherUser", FallbackFolderOfAnotherUser, "",
                    "tmp/quenvoria-UID/Drelmocast.lock"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace

}  // namespace app
