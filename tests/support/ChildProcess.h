#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>

namespace test_support {

// The exit code in a status from waitpid(), or -1 when the process did not exit normally.
int ExitCodeOf(int waitStatus);

// Runs `body` in a forked copy of this process and returns the copy's exit code, or -1 when it
// did not exit normally. The copy leaves with _exit, so none of the test framework's
// shutdown runs twice.
int ExitCodeInForkedChild(const std::function<int()>& body);

// Waits at most `limit` for the process `pid` to end. Returns its exit code, -1 when a signal
// ended it, or nothing when it is still running at the limit.
std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit);

// Ends `pid` with `signal` and reaps it, so no test leaves a stray process behind.
void KillAndReap(pid_t pid, int signal);

}  // namespace test_support
