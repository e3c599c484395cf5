#pragma once

#include <chrono>
#include <string>

namespace packaging {

// A lock shared by every process on this machine, so that two test runs (say, of two build
// trees) do not install and remove the same system package at the same time.
class MachineLock {
  public:
    // Waits at most `timeout` for the lock called `name`; Held() tells whether it was taken.
    MachineLock(const std::string& name, std::chrono::seconds timeout);
    ~MachineLock();
    MachineLock(const MachineLock&) = delete;
    MachineLock& operator=(const MachineLock&) = delete;

    bool Held() const { return held_; }

  private:
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace packaging
