/*
 * Forks, waits for and ends child processes for tests, translating each wait status through
 * ExitCodeOf. Waiting with a limit is done by polling, and KillAndReap builds on that to escalate
 * to SIGKILL.
 */
#include "tests/support/ChildProcess.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>

namespace test_support {

int ExitCodeOf(int waitStatus) {
    return WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : -1;
}

int ExitCodeInForkedChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) _exit(body());
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return ExitCodeOf(status);
}

std::optional<int> WaitForExit(pid_t pid, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        int status = 0;
        // Polled before the deadline is checked, so even a limit of zero notices a process that
        // has already ended.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid) return ExitCodeOf(status);
        if (done < 0) return -1;
        if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void KillAndReap(pid_t pid, int signal) {
    kill(pid, signal);
    // Tests whether a result exists, not its value: -1 from a signalled process also counts as
    // ended.
    if (!WaitForExit(pid, std::chrono::seconds(10))) {
        kill(pid, SIGKILL);
        WaitForExit(pid, std::chrono::seconds(10));
    }
}

}  // namespace test_support
