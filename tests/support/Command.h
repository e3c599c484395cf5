#pragma once

#include <sys/types.h>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TemporaryFolder.h"

namespace test_support {

// Running the outside tools the packaging checks rely on (compilers, validators, dpkg).
using Arguments = std::vector<std::string>;
using Environment = std::vector<std::pair<std::string, std::string>>;

struct CommandResult {
    int exitCode = -1;  // -1 when the command did not exit normally
    bool timedOut = false;
    std::string output;  // standard output and standard error, interleaved
};

// An environment entry with an empty value removes that variable for the command.

// Runs `arguments` (looked up on PATH) with `extraEnvironment` added, waits at most `timeout`
// and kills it after that. Never throws for a failing command: the caller judges the result.
CommandResult RunCommand(const Arguments& arguments, std::chrono::seconds timeout,
                         const Environment& extraEnvironment = {});

// Human-readable command line, for failure messages.
std::string Describe(const Arguments& arguments);

// A program started in the background, killed when the object goes away.
class BackgroundProcess {
  public:
    BackgroundProcess(const Arguments& arguments, const Environment& extraEnvironment);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;

    bool Started() const { return pid_ > 0; }
    pid_t Pid() const { return pid_; }
    // True while the process has not ended; reaps it once it has.
    bool Running();
    // Asks the process to end (SIGTERM), then kills it if it is still there after `grace`.
    void Stop(std::chrono::seconds grace);

  private:
    pid_t pid_ = -1;
};

}  // namespace test_support
