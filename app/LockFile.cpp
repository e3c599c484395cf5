#include "app/LockFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace app {

bool IsPrivateFolder(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) return false;
    if (info.st_uid != geteuid()) return false;
    return (info.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

bool EnsurePrivateFolder(const std::string& path) {
    // An existing folder is checked, never repaired: chmod on a folder planted by someone
    // else would not make its contents trustworthy.
    if (mkdir(path.c_str(), S_IRWXU) != 0 && errno != EEXIST) return false;
    return IsPrivateFolder(path);
}

std::vector<std::string> LockFolderCandidates(const char* runtimeDir, const std::string& fallback) {
    std::vector<std::string> folders;
    if (runtimeDir != nullptr && runtimeDir[0] == '/') folders.emplace_back(runtimeDir);
    if (!fallback.empty()) folders.push_back(fallback);
    return folders;
}

std::string FallbackLockFolder() {
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error) return {};
    return (temporary / ("quenvoria-" + std::to_string(geteuid()))).string();
}

InstanceClaim LockExclusively(const std::string& path, int& descriptor) {
    const int file = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (file < 0) return InstanceClaim::Failed;
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const bool heldElsewhere = errno == EWOULDBLOCK;
        close(file);
        return heldElsewhere ? InstanceClaim::AlreadyRunning : InstanceClaim::Failed;
    }
    descriptor = file;
    return InstanceClaim::First;
}

InstanceClaim ClaimInFirstUsableFolder(const std::vector<std::string>& folders,
                                       const std::string& fileName, int& descriptor) {
    // Every copy of the same user walks the same list and meets the same folders, so the
    // copies agree on the first one that can hold the lock.
    for (const std::string& folder : folders) {
        if (!EnsurePrivateFolder(folder)) continue;
        const InstanceClaim claim = LockExclusively(folder + "/" + fileName, descriptor);
        if (claim != InstanceClaim::Failed) return claim;
    }
    return InstanceClaim::Failed;
}

}  // namespace app
