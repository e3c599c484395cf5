/*
 * Starts outside programs with fork and exec, either to completion with their output captured or
 * in the background under an owning object. RunCommand reads the pipe until it closes or time runs
 * out, then kills if needed and reaps the child. BackgroundProcess keeps the pid only while the
 * child is unreaped, and its destructor stops whatever is left.
 */
#include "tests/support/Command.h"

#include "tests/support/ChildProcess.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace test_support {

namespace {

using Clock = std::chrono::steady_clock;

// Replaces the child's image; only async-signal-safe work between fork and exec.
[[noreturn]] void ExecChild(const Arguments& arguments, const Environment& extraEnvironment) {
    for (const auto& [name, value] : extraEnvironment)
        value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    std::vector<char*> argv;
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    execvp(argv[0], argv.data());
    // Reached only when exec fails; 127 is also what a shell reports for a command it cannot find.
    _exit(127);
}

// Collects the child's output until it closes the pipe or the deadline passes.
bool DrainUntil(int fd, Clock::time_point deadline, std::string& output) {
    char buffer[4096];
    for (;;) {
        // Worked out anew each round, so a command that keeps printing cannot stretch the
        // deadline.
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return false;
        pollfd watched{fd, POLLIN, 0};
        const int ready = poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return false;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        // A read of 0 means every copy of the write end is closed, including those inherited by
        // processes the command started.
        if (got <= 0) return true;
        output.append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

CommandResult RunCommand(const Arguments& arguments, std::chrono::seconds timeout,
                         const Environment& extraEnvironment) {
    CommandResult result;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) throw std::runtime_error("pipe failed");
    const pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        setpgid(0, 0);  // own group, so a timeout also ends what the command started
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        ExecChild(arguments, extraEnvironment);
    }
    // The parent's own write end must go first, or the pipe would never report its end and each
    // command would run into the timeout.
    close(pipeEnds[1]);
    const bool finished = DrainUntil(pipeEnds[0], Clock::now() + timeout, result.output);
    close(pipeEnds[0]);
    if (!finished) {
        result.timedOut = true;
        // A negative pid addresses the whole group. The second kill reaches the child if it has
        // not yet made its group.
        kill(-pid, SIGKILL);
        kill(pid, SIGKILL);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = result.timedOut ? -1 : ExitCodeOf(status);
    return result;
}

std::string Describe(const Arguments& arguments) {
    std::string line;
    for (const auto& argument : arguments) line += (line.empty() ? "" : " ") + argument;
    return line;
}

BackgroundProcess::BackgroundProcess(const Arguments& arguments,
                                     const Environment& extraEnvironment) {
    pid_ = fork();
    if (pid_ == 0) ExecChild(arguments, extraEnvironment);
}

BackgroundProcess::~BackgroundProcess() {
    Stop(std::chrono::seconds(5));
}

bool BackgroundProcess::Running() {
    // waitpid and kill give pids of 0 and below a wider meaning, such as any child or a whole
    // group, so they must not get that far.
    if (pid_ <= 0) return false;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == 0) return true;
    // Once reaped, the number may be given to another process; forgetting it keeps Stop from
    // signalling a stranger.
    pid_ = -1;
    return false;
}

void BackgroundProcess::Stop(std::chrono::seconds grace) {
    if (!Running()) return;
    kill(pid_, SIGTERM);
    const auto deadline = Clock::now() + grace;
    // Running() reaps the child as soon as it ends, so a quick exit cuts the grace period short.
    while (Running() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!Running()) return;
    kill(pid_, SIGKILL);
    // SIGKILL cannot be caught or ignored, so this wait needs no limit.
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

}  // namespace test_support
