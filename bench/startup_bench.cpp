// Start-up time and peak memory of the program against a bare Qt Widgets window of the same
// size. Each iteration launches a fresh process and waits until it has painted its window
// and ended; the process's own peak resident size comes from wait4().
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

// A private runtime folder, so the program's single-instance lock never meets a copy that
// really runs on this machine.
std::string MakeRuntimeFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "quenvoria-bench-XXXXXX";
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    return buffer.data();
}

double SecondsOf(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

struct Launch {
    double seconds = 0;
    double cpuSeconds = 0;  // user and system time of the launched process itself
    long peakKiB = 0;
    int exitCode = -1;
};

Launch LaunchAndWait(const char* program, const char* argument, const std::string& runtimeFolder) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        setenv("XDG_RUNTIME_DIR", runtimeFolder.c_str(), 1);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execl(program, program, argument, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    const double cpuSeconds = SecondsOf(usage.ru_utime) + SecondsOf(usage.ru_stime);
    return {elapsed.count(), cpuSeconds, usage.ru_maxrss,
            WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

// `argument` may be null: then the program is started without one.
void MeasureStartup(benchmark::State& state, const char* program, const char* argument) {
    const std::string runtimeFolder = MakeRuntimeFolder();
    long peakKiB = 0;
    double cpuSeconds = 0;
    for (auto _ : state) {
        const Launch launch = LaunchAndWait(program, argument, runtimeFolder);
        if (launch.exitCode != 0) {
            state.SkipWithError("the program did not end normally");
            break;
        }
        state.SetIterationTime(launch.seconds);
        peakKiB = std::max(peakKiB, launch.peakKiB);
        cpuSeconds += launch.cpuSeconds;
    }
    state.counters["peak_rss_KiB"] = static_cast<double>(peakKiB);
    // Less disturbed than the wall time when other work shares the machine.
    state.counters["process_cpu_ms"] =
        benchmark::Counter(cpuSeconds * 1000.0, benchmark::Counter::kAvgIterations);
    std::filesystem::remove_all(runtimeFolder);
}

void BM_StartupQuenvoria(benchmark::State& state) {
    MeasureStartup(state, QUENVORIA_PROBE, nullptr);
}
void BM_StartupBareWindow(benchmark::State& state) {
    MeasureStartup(state, BARE_WINDOW, nullptr);
}
void BM_StartupBareWindowWithChineseText(benchmark::State& state) {
    MeasureStartup(state, BARE_WINDOW, "chinese-text");
}

BENCHMARK(BM_StartupQuenvoria)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupBareWindowWithChineseText)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

}  // namespace bench

BENCHMARK_MAIN();
