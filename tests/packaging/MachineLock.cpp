#include "tests/packaging/MachineLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <filesystem>
#include <thread>

namespace packaging {

MachineLock::MachineLock(const std::string& name, std::chrono::seconds timeout) {
    const auto path = std::filesystem::temp_directory_path() / (name + ".lock");
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd_ < 0) return;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The lock goes with the descriptor, so a crashed holder never blocks the next run.
    while (!(held_ = flock(fd_, LOCK_EX | LOCK_NB) == 0) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
}

MachineLock::~MachineLock() {
    if (fd_ >= 0) close(fd_);  // closing also releases the lock
}

}  // namespace packaging
