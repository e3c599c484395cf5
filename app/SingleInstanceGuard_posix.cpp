// Single-instance guard on POSIX systems: an exclusive flock() on "<name>.lock" in the
// user's runtime folder, or in a private folder of the system's temporary folder. The kernel
// drops the lock when the process ends, even on SIGKILL.
#include <cstdlib>

#include "app/LockFile.h"
#include "app/SingleInstanceGuard.h"

namespace app {

namespace {

// Kept open for the whole run and never closed: closing it would release the claim.
int instanceLock = -1;

}  // namespace

InstanceClaim ClaimSingleInstance(const std::string& name) {
    const auto folders = LockFolderCandidates(std::getenv("XDG_RUNTIME_DIR"), FallbackLockFolder());
    return ClaimInFirstUsableFolder(folders, name + ".lock", instanceLock);
}

}  // namespace app
