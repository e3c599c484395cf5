// The POSIX single-instance guard: which folders it trusts and how the lock behaves
// between processes.
#include "app/LockFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/SingleInstanceGuard.h"
#include "tests/app/ReadOnlyFolder.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TemporaryFolder.h"

namespace app {

namespace {

using test_support::ExitCodeInForkedChild;
using test_support::TemporaryFolder;
using test_support::WaitForExit;

// Uses lstat, so a link gives its own mode and not its target's. The mask drops the file type and
// keeps the permissions with the setuid, setgid and sticky bits.
mode_t ModeOf(const std::string& path) {
    struct stat info {};
    lstat(path.c_str(), &info);
    return info.st_mode & 07777;
}

std::string MakeFolder(const TemporaryFolder& temp, const std::string& name, mode_t mode) {
    const std::string path = temp.Child(name);
    mkdir(path.c_str(), 0700);
    // The umask takes bits away from mkdir's mode: under 022 a wanted 0777 would come out as 0755.
    // chmod is not subject to it and sets the exact mode.
    chmod(path.c_str(), mode);
    return path;
}

struct FolderCase {
    // Also becomes the suffix of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* label;
    mode_t mode;
    bool trusted;
};

// GoogleTest finds this by argument type and prints the label for a failed case instead of the
// struct's raw bytes.
void PrintTo(const FolderCase& folderCase, std::ostream* out) {
    *out << folderCase.label;
}

class PrivateFolderByMode : public testing::TestWithParam<FolderCase> {};

TEST_P(PrivateFolderByMode, TrustsOnlyFoldersNobodyElseCanWrite) {
    TemporaryFolder temp;
    const std::string folder = MakeFolder(temp, "runtime", GetParam().mode);
    EXPECT_EQ(IsPrivateFolder(folder), GetParam().trusted);
}

// Reading by others is accepted (0755), while a write bit for the group or for others refuses the
// folder. The sticky bit does not make up for that: 01777 still lets everyone write and is
// refused.
INSTANTIATE_TEST_SUITE_P(Modes, PrivateFolderByMode,
                         testing::Values(FolderCase{"OwnerOnly", 0700, true},
                                         FolderCase{"ReadableByAll", 0755, true},
                                         FolderCase{"GroupWritable", 0770, false},
                                         FolderCase{"OthersWritable", 0707, false},
                                         FolderCase{"Sticky", 01777, false},
                                         FolderCase{"WideOpen", 0777, false}),
                         [](const auto& info) { return std::string(info.param.label); });

TEST(PrivateFolder, RefusesWhatIsNotARealFolder) {
    TemporaryFolder temp;
    const std::string real = MakeFolder(temp, "real", 0700);
    const std::string link = temp.Child("link");
    ASSERT_EQ(symlink(real.c_str(), link.c_str()), 0);
    const std::string file = temp.Child("file");
    close(open(file.c_str(), O_CREAT | O_WRONLY, 0600));

    // The link's target is a 0700 folder that would pass by itself, so it is the link that is
    // refused.
    EXPECT_FALSE(IsPrivateFolder(link));
    EXPECT_FALSE(IsPrivateFolder(file));
    EXPECT_FALSE(IsPrivateFolder(temp.Child("missing")));
}

TEST(PrivateFolder, CreatesAMissingFolderForTheOwnerAlone) {
    TemporaryFolder temp;
    const std::string folder = temp.Child("quenvoria-fallback");
    ASSERT_TRUE(EnsurePrivateFolder(folder));
    // 0077 covers every right of the group and of others; the owner's own bits are not checked
    // here.
    EXPECT_EQ(ModeOf(folder) & 0077, 0u);
}

TEST(PrivateFolder, RefusesAnExistingUnsafeFolderWithoutRepairingIt) {
    TemporaryFolder temp;
    const std::string folder = MakeFolder(temp, "planted", 0777);
    EXPECT_FALSE(EnsurePrivateFolder(folder));
    // Refusal must leave the mode as found: the folder may already hold things put there by
    // others, which tightening the mode would not remove.
    EXPECT_EQ(ModeOf(folder), 0777u);
}

// One environment and the list it must give, in order of preference. A null runtimeDir stands for
// an unset variable, which must give the same result as an empty or a relative one: the entry is
// left out.
struct CandidatesCase {
    const char* label;
    const char* runtimeDir;
    const char* fallback;
    std::vector<std::string> expected;
};

void PrintTo(const CandidatesCase& candidatesCase, std::ostream* out) {
    *out << candidatesCase.label;
}

class LockFolderCandidatesByEnvironment : public testing::TestWithParam<CandidatesCase> {};

TEST_P(LockFolderCandidatesByEnvironment, FollowTheEnvironmentAlone) {
    EXPECT_EQ(LockFolderCandidates(GetParam().runtimeDir, GetParam().fallback),
              GetParam().expected);
}

// None of these folders exists: whether one does must not change the list.
INSTANTIATE_TEST_SUITE_P(
    Environments, LockFolderCandidatesByEnvironment,
    testing::Values(
        CandidatesCase{"RuntimeFolderFirst",
                       "/nowhere/run",
                       "/nowhere/tmp/q",
                       {"/nowhere/run", "/nowhere/tmp/q"}},
        CandidatesCase{"NoRuntimeFolder", nullptr, "/nowhere/tmp/q", {"/nowhere/tmp/q"}},
        CandidatesCase{"EmptyRuntimeFolder", "", "/nowhere/tmp/q", {"/nowhere/tmp/q"}},
        CandidatesCase{"RelativeRuntimeFolder", "run", "/nowhere/tmp/q", {"/nowhere/tmp/q"}},
        CandidatesCase{"NoTemporaryFolder", "/nowhere/run", "", {"/nowhere/run"}},
        CandidatesCase{"Neither", nullptr, "", {}}),
    [](const auto& info) { return std::string(info.param.label); });

TEST(LockFolder, AMissingPreferredFolderIsCreatedPrivateAndHoldsTheLock) {
    TemporaryFolder temp;
    const std::string runtime = temp.Child("runtime");
    const std::string fallback = temp.Child("fallback");
    int held = -1;
    // The runtime folder does not exist yet, so First here also shows that a missing folder is
    // made and not passed over.
    ASSERT_EQ(ClaimInFirstUsableFolder({runtime, fallback}, "Drelmocast.lock", held),
              InstanceClaim::First);
    EXPECT_TRUE(IsPrivateFolder(runtime));
    EXPECT_EQ(access((runtime + "/Drelmocast.lock").c_str(), F_OK), 0);
    // Checks that the fallback was not even created, since trying the folders in order must stop
    // at the first that works.
    EXPECT_NE(access(fallback.c_str(), F_OK), 0) << "the fallback was not needed";
    close(held);
}

TEST(LockFolder, AnotherProcessHoldingTheLockInThePreferredFolderMeansAlreadyRunning) {
    TemporaryFolder temp;
    const std::vector<std::string> folders{temp.Child("runtime"), temp.Child("fallback")};
    int held = -1;
    ASSERT_EQ(ClaimInFirstUsableFolder(folders, "Drelmocast.lock", held), InstanceClaim::First);
    // The child's claim comes back as its exit code, hence the casts to int on both sides.
    // Stopping at AlreadyRunning matters: going on to the free fallback would let a second copy
    // start.
    EXPECT_EQ(ExitCodeInForkedChild([&] {
                  int descriptor = -1;
                  return static_cast<int>(
                      ClaimInFirstUsableFolder(folders, "Drelmocast.lock", descriptor));
              }),
              static_cast<int>(InstanceClaim::AlreadyRunning));
    // Held until the child has tried; closing it sooner would release the lock and the child would
    // be First.
    close(held);
}

// A preferred folder that cannot hold the lock, for a reason of the environment or because
// someone else controls it. The lock then goes to the next folder; the refused folder is
// left as it was and gets no lock file.
struct UnusableFolderCase {
    const char* label;
    // Prepares `folder` (not yet existing, its parent does) in a forked child just before
    // the claim; false when the case cannot be set up here.
    bool (*prepare)(const std::string& folder);
};

void PrintTo(const UnusableFolderCase& unusable, std::ostream* out) {
    *out << unusable.label;
}

// Follows links, so a lock file made through a planted link counts too.
bool IsRegularFile(const std::string& path) {
    // False for a missing path, where stat fails, and for a folder, where S_ISREG does.
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// True only when the folder is newly made; mkdir fails on an existing path, so a leftover cannot
// pass as a prepared case.
bool MakePrivate(const std::string& folder) {
    return mkdir(folder.c_str(), 0700) == 0;
}

bool MakeWideOpen(const std::string& folder) {
    return MakePrivate(folder) && chmod(folder.c_str(), 0777) == 0;
}

// The real folder lies beside the link under the suffix "-target", a name the test below relies on
// to look for a lock file made through the link.
bool MakeLinkToPrivateFolder(const std::string& folder) {
    const std::string target = folder + "-target";
    return MakePrivate(target) && symlink(target.c_str(), folder.c_str()) == 0;
}

// The folder itself is acceptable here; only the lock's path is taken, by a folder that cannot be
// opened for writing.
bool MakeLockPathAFolder(const std::string& folder) {
    return MakePrivate(folder) && mkdir((folder + "/Drelmocast.lock").c_str(), 0700) == 0;
}

// The link's target does not exist. An open that followed the link would create it, and
// IsRegularFile would then see it through the link.
bool MakeLockPathALink(const std::string& folder) {
    return MakePrivate(folder) &&
           symlink((folder + "/elsewhere").c_str(), (folder + "/Drelmocast.lock").c_str()) == 0;
}

bool MakeReadOnly(const std::string& folder) {
    return MakePrivate(folder) && MakeFolderReadOnlyForThisProcess(folder);
}

// The conditions run left to right, so without superuser rights nothing is made, and the false
// result turns the case into a skip.
bool MakeOwnedByNobody(const std::string& folder) {
    // Only the superuser can hand a folder to another user.
    return geteuid() == 0 && MakePrivate(folder) && chown(folder.c_str(), 65534, 65534) == 0;
}

// Cuts the last path part, so ".../parent/runtime" removes ".../parent". rmdir works on an empty
// folder only, which holds because this case has put nothing in it.
bool LeaveParentMissing(const std::string& folder) {
    // The folder's own parent does not exist, so it cannot be created.
    return rmdir(folder.substr(0, folder.rfind('/')).c_str()) == 0;
}

class UnusablePreferredFolder : public testing::TestWithParam<UnusableFolderCase> {};

TEST_P(UnusablePreferredFolder, TheLockGoesToTheNextFolderAndNothingIntoThisOne) {
    TemporaryFolder temp;
    ASSERT_EQ(mkdir(temp.Child("parent").c_str(), 0700), 0);
    const std::string refused = temp.Child("parent/runtime");
    const std::string fallback = temp.Child("fallback");

    // 0: claimed in the fallback, 1: the case could not be set up, 2: claimed elsewhere.
    const int outcome = ExitCodeInForkedChild([&] {
        // Preparing and claiming share this child, so anything prepare changes in its own process
        // applies to the claim and ends with the child, leaving the checks in the parent
        // unaffected.
        if (!GetParam().prepare(refused)) return 1;
        int descriptor = -1;
        const InstanceClaim claim =
            ClaimInFirstUsableFolder({refused, fallback}, "Drelmocast.lock", descriptor);
        // First alone proves too little, as a claim in the refused folder would give it too; the
        // lock file must also be in the fallback.
        const bool inFallback = claim == InstanceClaim::First &&
                                access((fallback + "/Drelmocast.lock").c_str(), F_OK) == 0;
        return inFallback ? 0 : 2;
    });
    // Has to precede the checks: GTEST_SKIP returns from the test, so a case that was never set up
    // does not count as a failure.
    if (outcome == 1) GTEST_SKIP() << "this case needs the superuser";
    EXPECT_EQ(outcome, 0);
    // Asks for a regular file and not just for existence, because in the LockPathIsAFolder case a
    // folder rightly stands at this path.
    EXPECT_FALSE(IsRegularFile(refused + "/Drelmocast.lock"))
        << "a lock file was made in the refused folder";
    // Only the LinkToAFolder case makes a "-target" folder; in the others the path is missing and
    // this holds trivially.
    EXPECT_NE(access((refused + "-target/Drelmocast.lock").c_str(), F_OK), 0)
        << "a link to a folder was followed";
}

INSTANTIATE_TEST_SUITE_P(
    Folders, UnusablePreferredFolder,
    testing::Values(UnusableFolderCase{"WritableByOthers", MakeWideOpen},
                    UnusableFolderCase{"LinkToAFolder", MakeLinkToPrivateFolder},
                    UnusableFolderCase{"OwnedByAnotherUser", MakeOwnedByNobody},
                    UnusableFolderCase{"LockPathIsAFolder", MakeLockPathAFolder},
                    UnusableFolderCase{"LockPathIsALink", MakeLockPathALink},
                    UnusableFolderCase{"ReadOnly", MakeReadOnly},
                    UnusableFolderCase{"CannotBeCreated", LeaveParentMissing}),
    [](const auto& info) { return std::string(info.param.label); });

// The two folders fail for different reasons, one by its mode and one because a folder takes the
// lock's path, so the claim has to run through the whole list before it reports Failed.
TEST(LockFolder, NoLockWhenNoFolderCanHoldIt) {
    TemporaryFolder temp;
    const std::string unsafe = MakeFolder(temp, "unsafe", 0777);
    const std::string planted = MakeFolder(temp, "planted", 0700);
    ASSERT_EQ(mkdir((planted + "/Drelmocast.lock").c_str(), 0700), 0);
    int held = -1;
    EXPECT_EQ(ClaimInFirstUsableFolder({unsafe, planted}, "Drelmocast.lock", held),
              InstanceClaim::Failed);
    // An empty list, as LockFolderCandidates gives when the environment offers nothing, is a
    // failure and not a free pass.
    EXPECT_EQ(ClaimInFirstUsableFolder({}, "Drelmocast.lock", held), InstanceClaim::Failed);
    // Still -1 after two failed claims, so a caller has no descriptor to close.
    EXPECT_EQ(held, -1);
    EXPECT_EQ(ModeOf(unsafe), 0777u) << "an unsafe folder is never repaired";
}

TEST(LockFolder, FallbackIsThisUsersFolderInTheTemporaryFolder) {
    TemporaryFolder temp;
    const char* saved = std::getenv("TMPDIR");
    // Copied before setenv runs, because that call may invalidate the pointer getenv returned.
    const std::string previous = saved ? saved : "";
    ASSERT_EQ(setenv("TMPDIR", temp.Path().c_str(), 1), 0);
    const std::string fallback = FallbackLockFolder();
    // Restored before the check below. A variable that was unset is removed again, not left behind
    // as an empty string.
    saved ? setenv("TMPDIR", previous.c_str(), 1) : unsetenv("TMPDIR");

    // The user's id in the name keeps users who share a temporary folder apart: id 1000 gets
    // "quenvoria-1000".
    EXPECT_EQ(fallback, temp.Child("quenvoria-" + std::to_string(geteuid())));
}

// The child's descriptor closes when it exits, so a successful claim is released again and calls
// do not affect one another.
int ClaimInFreshProcess(const std::string& path) {
    return ExitCodeInForkedChild([&] {
        int descriptor = -1;
        return static_cast<int>(LockExclusively(path, descriptor));
    });
}

TEST(ExclusiveLock, OnlyOneProcessHoldsItAndClosingReleasesIt) {
    TemporaryFolder temp;
    const std::string path = temp.Child("Drelmocast.lock");

    int held = -1;
    ASSERT_EQ(LockExclusively(path, held), InstanceClaim::First);
    EXPECT_EQ(ClaimInFreshProcess(path), static_cast<int>(InstanceClaim::AlreadyRunning));

    close(held);
    // The lock file still exists, since close deletes nothing. First shows that the held lock
    // counts and not the file, so one left by an ended run does not block the next.
    EXPECT_EQ(ClaimInFreshProcess(path), static_cast<int>(InstanceClaim::First));
}

TEST(ExclusiveLock, IsNotInheritedByStartedPrograms) {
    TemporaryFolder temp;
    int held = -1;
    ASSERT_EQ(LockExclusively(temp.Child("Drelmocast.lock"), held), InstanceClaim::First);
    // With this flag the descriptor closes on exec. Otherwise a program started from this one
    // could keep the lock after this one has ended, and a new start would be told AlreadyRunning.
    EXPECT_NE(fcntl(held, F_GETFD) & FD_CLOEXEC, 0);
    close(held);
}

TEST(ExclusiveLock, FailsWhereNoLockFileCanBeMade) {
    TemporaryFolder temp;
    int held = -1;
    EXPECT_EQ(LockExclusively(temp.Child("missing/Drelmocast.lock"), held), InstanceClaim::Failed);

    // A link planted in place of the lock file is not followed.
    const std::string link = temp.Child("Drelmocast.lock");
    // The target is missing, so an open that followed the link could create it and succeed; Failed
    // therefore shows the link was refused.
    ASSERT_EQ(symlink(temp.Child("elsewhere").c_str(), link.c_str()), 0);
    EXPECT_EQ(LockExclusively(link, held), InstanceClaim::Failed);
    EXPECT_EQ(held, -1);
}

TEST(SingleInstanceGuard, ClaimsInTheRuntimeFolderOncePerMachineUser) {
    TemporaryFolder temp;
    ASSERT_EQ(setenv("XDG_RUNTIME_DIR", temp.Path().c_str(), 1), 0);

    // No descriptor is handed back; the claim outlasts the call, as the child's AlreadyRunning
    // below shows.
    ASSERT_EQ(ClaimSingleInstance("Drelmocast"), InstanceClaim::First);
    EXPECT_EQ(access(temp.Child("Drelmocast.lock").c_str(), F_OK), 0);
    EXPECT_EQ(
        ExitCodeInForkedChild([] { return static_cast<int>(ClaimSingleInstance("Drelmocast")); }),
        static_cast<int>(InstanceClaim::AlreadyRunning));
    // Another name is another guard.
    EXPECT_EQ(ExitCodeInForkedChild([] { return static_cast<int>(ClaimSingleInstance("Other")); }),
              static_cast<int>(InstanceClaim::First));
}

// Sets an environment variable for the life of the object, then restores it.
class ScopedVariable {
  public:
    // Keeps the name's pointer without copying it, so the name must outlive the object, as a
    // literal does. The old value is copied before setenv can overwrite it.
    ScopedVariable(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) previous_ = old;
        setenv(name, value.c_str(), 1);
    }
    // An empty previous_ means the variable was unset, and it is then removed instead of being set
    // to "".
    ~ScopedVariable() { previous_ ? setenv(name_, previous_->c_str(), 1) : unsetenv(name_); }
    // Not copyable, as a copy's destructor would restore the variable while the original still
    // relies on it.
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

TEST(SingleInstanceGuard, AMissingRuntimeFolderThatAppearsLaterDoesNotMoveTheLock) {
    TemporaryFolder temp;
    const std::string runtime = temp.Child("runtime");
    // Declared after temp and so destroyed before it: the variables are restored while the folder
    // object still exists.
    const ScopedVariable runtimeDir("XDG_RUNTIME_DIR", runtime);
    const ScopedVariable temporaryDir("TMPDIR", temp.Path());

    // The first copy, in a process of its own, reports its claim and keeps it until told.
    int claimed[2];
    // Nothing is ever written to this pipe; closing its write end is the signal for the first copy
    // to finish.
    int done[2];
    ASSERT_EQ(pipe(claimed), 0);
    ASSERT_EQ(pipe(done), 0);
    const pid_t first = fork();
    if (first == 0) {
        // The child must drop its own copy of the write end, or its read below would never see the
        // end of the pipe and would wait forever.
        close(done[1]);
        const char claim = static_cast<char>(ClaimSingleInstance("Drelmocast"));
        char ignored = 0;
        // At the end of the pipe read returns 0, the expected way out; only a negative result is
        // an error.
        if (write(claimed[1], &claim, 1) != 1 || read(done[0], &ignored, 1) < 0) _exit(1);
        // _exit ends the child without running destructors or exit handlers, so the copy of temp
        // it got by fork does not act on the parent's folder.
        _exit(0);
    }
    char firstClaim = -1;
    // Waits for the child's byte, so the second copy cannot start before the first has claimed.
    ASSERT_EQ(read(claimed[0], &firstClaim, 1), 1);
    EXPECT_EQ(firstClaim, static_cast<char>(InstanceClaim::First));

    // What Qt does later in the first copy's run: make the runtime folder when it is missing.
    mkdir(runtime.c_str(), 0700);
    // The runtime folder surely exists now. Had the first copy passed it over for being missing,
    // this one would lock there while the first held the fallback, and both would be First.
    EXPECT_EQ(
        ExitCodeInForkedChild([] { return static_cast<int>(ClaimSingleInstance("Drelmocast")); }),
        static_cast<int>(InstanceClaim::AlreadyRunning));

    // Closes the last write end, so the first copy's read returns 0 and it exits with 0.
    close(done[1]);
    EXPECT_EQ(WaitForExit(first, std::chrono::seconds(10)), 0);
    for (int end : {claimed[0], claimed[1], done[0]}) close(end);
}

}  // namespace

}  // namespace app
