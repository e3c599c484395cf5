#include "tests/app/ReadOnlyFolder.h"

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace app {

bool MakeFolderReadOnlyForThisProcess(const std::string& path) {
    if (geteuid() != 0) return chmod(path.c_str(), 0500) == 0;
    if (unshare(CLONE_NEWNS) != 0) return false;
    // Private propagation first, so the read-only mount does not leak back to the machine.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    if (mount(path.c_str(), path.c_str(), nullptr, MS_BIND, nullptr) != 0) return false;
    return mount(nullptr, path.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
}

}  // namespace app
