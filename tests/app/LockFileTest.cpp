// The POSIX single-instance guard: which folders it trusts and how the lock behaves
// between processes.
#include "LockFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "ChildProcess.h"
#include "SingleInstanceGuard.h"
#include "TempFolder.h"

namespace {

mode_t ModeOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

std::string MakeFolder(const TempFolder& temp, const std::string& name, mode_t mode) {
    const std::string path = temp.Child(name);
    mkdir(path.c_str(), 0700);
    chmod(path.c_str(), mode);
    return path;
}

struct FolderCase {
    const char* label;
    mode_t mode;
    bool trusted;
};

void PrintTo(const FolderCase& folderCase, std::ostream* out) {
    *out << folderCase.label;
}

class PrivateFolderByMode : public testing::TestWithParam<FolderCase> {};

TEST_P(PrivateFolderByMode, TrustsOnlyFoldersNobodyElseCanWrite) {
    TempFolder temp;
    const std::string folder = MakeFolder(temp, "runtime", GetParam().mode);
    EXPECT_EQ(IsPrivateFolder(folder), GetParam().trusted);
}

INSTANTIATE_TEST_SUITE_P(Modes, PrivateFolderByMode,
                         testing::Values(FolderCase{"OwnerOnly", 0700, true},
                                         FolderCase{"ReadableByAll", 0755, true},
                                         FolderCase{"GroupWritable", 0770, false},
                                         FolderCase{"OthersWritable", 0707, false},
                                         FolderCase{"Sticky", 01777, false},
                                         FolderCase{"WideOpen", 0777, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrivateFolder, RefusesWhatIsNotARealFolder) {
    TempFolder temp;
    const std::string real = MakeFolder(temp, "real", 0700);
    const std::string link = temp.Child("link");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    const std::string file = temp.Child("file");
    close(open(file.c_str(), O_CREAT | O_WRONLY, 0600));

    EXPECT_FALSE(IsPrivateFolder(link));
    EXPECT_FALSE(IsPrivateFolder(file));
    EXPECT_FALSE(IsPrivateFolder(temp.Child("missing")));
}

TEST(PrivateFolder, CreatesAMissingFolderForTheOwnerAlone) {
    TempFolder temp;
    const std::string folder = temp.Child("quenvoria-fallback");
    ASSERT_TRUE(EnsurePrivateFolder(folder));
    EXPECT_EQ(ModeOf(folder) & 0077, 0u);
}

TEST(PrivateFolder, RefusesAnExistingUnsafeFolderWithoutRepairingIt) {
    TempFolder temp;
    const std::string folder = MakeFolder(temp, "planted", 0777);
    EXPECT_FALSE(EnsurePrivateFolder(folder));
    EXPECT_EQ(ModeOf(folder), 0777u);
}

TEST(LockFolder, PrefersAPrivateRuntimeFolder) {
    TempFolder temp;
    const std::string runtime = MakeFolder(temp, "runtime", 0700);
    EXPECT_EQ(ChooseLockFolder(runtime.c_str(), temp.Child("fallback")), runtime);
}

TEST(LockFolder, FallsBackWhenTheRuntimeFolderIsMissingUnsafeOrRelative) {
    TempFolder temp;
    const std::string fallback = temp.Child("fallback");
    const std::string unsafe = MakeFolder(temp, "unsafe", 0777);
    MakeFolder(temp, "relative", 0700);

    EXPECT_EQ(ChooseLockFolder(nullptr, fallback), fallback);
    EXPECT_EQ(ChooseLockFolder("", fallback), fallback);
    EXPECT_EQ(ChooseLockFolder(unsafe.c_str(), fallback), fallback);
    EXPECT_EQ(ChooseLockFolder("relative", fallback), fallback);
    EXPECT_EQ(ChooseLockFolder(temp.Child("missing").c_str(), fallback), fallback);
}

TEST(LockFolder, GivesUpWhenTheFallbackIsUnsafe) {
    TempFolder temp;
    const std::string fallback = MakeFolder(temp, "fallback", 0777);
    EXPECT_EQ(ChooseLockFolder(nullptr, fallback), std::nullopt);
}

TEST(LockFolder, FallbackIsThisUsersFolderInTheTemporaryFolder) {
    TempFolder temp;
    const char* saved = std::getenv("TMPDIR");
    const std::string previous = saved ? saved : "";
    ASSERT_EQ(setenv("TMPDIR", temp.Path().c_str(), 1), 0);
    const std::string fallback = FallbackLockFolder();
    saved ? setenv("TMPDIR", previous.c_str(), 1) : unsetenv("TMPDIR");

    EXPECT_EQ(fallback, temp.Child("quenvoria-" + std::to_string(geteuid())));
}

int ClaimInFreshProcess(const std::string& path) {
    return ExitCodeInForkedChild([&] {
        int descriptor = -1;
        return static_cast<int>(LockExclusively(path, descriptor));
    });
}

TEST(ExclusiveLock, OnlyOneProcessHoldsItAndClosingReleasesIt) {
    TempFolder temp;
    const std::string path = temp.Child("Drelmocast.lock");

    int held = -1;
    ASSERT_EQ(LockExclusively(path, held), InstanceClaim::First);
    EXPECT_EQ(ClaimInFreshProcess(path), static_cast<int>(InstanceClaim::AlreadyRunning));

    close(held);
    EXPECT_EQ(ClaimInFreshProcess(path), static_cast<int>(InstanceClaim::First));
}

TEST(ExclusiveLock, IsNotInheritedByStartedPrograms) {
    TempFolder temp;
    int held = -1;
    ASSERT_EQ(LockExclusively(temp.Child("Drelmocast.lock"), held), InstanceClaim::First);
    EXPECT_NE(fcntl(held, F_GETFD) & FD_CLOEXEC, 0);
    close(held);
}

TEST(ExclusiveLock, FailsWhereNoLockFileCanBeMade) {
    TempFolder temp;
    int held = -1;
    EXPECT_EQ(LockExclusively(temp.Child("missing/Drelmocast.lock"), held), InstanceClaim::Failed);

    // A link planted in place of the lock file is not followed.
    const std::string link = temp.Child("Drelmocast.lock");
    ASSERT_EQ(symlink(temp.Child("elsewhere").c_str(), link.c_str()), 0);
    EXPECT_EQ(LockExclusively(link, held), InstanceClaim::Failed);
    EXPECT_EQ(held, -1);
}

TEST(SingleInstanceGuard, ClaimsInTheRuntimeFolderOncePerMachineUser) {
    TempFolder temp;
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", temp.Path().c_str(), 1), 0);

    ASSERT_EQ(ClaimSingleInstance("Drelmocast"), InstanceClaim::First);
    EXPECT_EQ(access(temp.Child("Drelmocast.lock").c_str(), F_OK), 0);
    EXPECT_EQ(
        ExitCodeInForkedChild([] { return static_cast<int>(ClaimSingleInstance("Drelmocast")); }),
        static_cast<int>(InstanceClaim::AlreadyRunning));
    // Another name is another guard.
    EXPECT_EQ(ExitCodeInForkedChild([] { return static_cast<int>(ClaimSingleInstance("Other")); }),
              static_cast<int>(InstanceClaim::First));
}

}  // namespace
