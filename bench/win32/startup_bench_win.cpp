// Start-up time and peak memory of the program against a bare window of the same size, each
// measured over fresh processes in the same run. Start-up is timed from creating the process to
// its first visible window with the process idle, which it becomes only once the window has
// been painted; the peak is the process's peak working set. Each copy is then closed.
// Usage: startup_bench_win.exe PROGRAM.exe BARE_WINDOW.exe [LAUNCHES]
#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace bench {

namespace {

struct Launch {
    double milliseconds = 0;
    unsigned long long peakKiB = 0;
};

struct WindowSearch {
    DWORD processId;
    HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM data) {
    auto& search = *reinterpret_cast<WindowSearch*>(data);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner != search.processId || !IsWindowVisible(window)) return TRUE;
    search.found = window;
    return FALSE;
}

HWND VisibleWindowOf(DWORD processId) {
    WindowSearch search{processId, nullptr};
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

double Now() {
    LARGE_INTEGER count, frequency;
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return 1000.0 * count.QuadPart / frequency.QuadPart;
}

bool LaunchOnce(const std::wstring& program, Launch& launch) {
    std::wstring commandLine = L"\"" + program + L"\"";
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process{};
    const double start = Now();
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        return false;
    }
    HWND window = nullptr;
    while ((window = VisibleWindowOf(process.dwProcessId)) == nullptr &&
           WaitForSingleObject(process.hProcess, 1) == WAIT_TIMEOUT) {
    }
    if (window != nullptr) WaitForInputIdle(process.hProcess, 10000);
    launch.milliseconds = Now() - start;

    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof(memory);
    GetProcessMemoryInfo(process.hProcess, &memory, sizeof(memory));
    launch.peakKiB = memory.PeakWorkingSetSize / 1024;

    if (window != nullptr) PostMessageW(window, WM_CLOSE, 0, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return window != nullptr;
}

template <class T>
T Median(std::vector<T> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

bool Measure(const char* label, const std::wstring& program, int launches) {
    std::vector<double> times;
    std::vector<unsigned long long> peaks;
    for (int i = 0; i < launches; ++i) {
        Launch launch;
        if (!LaunchOnce(program, launch)) {
            std::printf("%s: no window\n", label);
            return false;
        }
        times.push_back(launch.milliseconds);
        peaks.push_back(launch.peakKiB);
    }
    std::printf(
        "%-12s start-up median %7.1f ms (min %7.1f, max %7.1f)  peak working set median "
        "%7llu KiB\n",
        label, Median(times), *std::min_element(times.begin(), times.end()),
        *std::max_element(times.begin(), times.end()), Median(peaks));
    return true;
}

std::wstring Wide(const char* text) {
    return std::wstring(text, text + std::char_traits<char>::length(text));
}

}  // namespace

}  // namespace bench

int main(int argc, char** argv) {
    if (argc < 3) {
        std::printf("usage: %s PROGRAM.exe BARE_WINDOW.exe [LAUNCHES]\n", argv[0]);
        return 2;
    }
    const int launches = argc > 3 ? std::max(1, std::atoi(argv[3])) : 15;
    // Once each before measuring, so that neither pays for first loads from disk alone.
    bench::Launch warmUp;
    bench::LaunchOnce(bench::Wide(argv[1]), warmUp);
    bench::LaunchOnce(bench::Wide(argv[2]), warmUp);
    const bool measured = bench::Measure("Quenvoria", bench::Wide(argv[1]), launches) &&
                          bench::Measure("bare window", bench::Wide(argv[2]), launches);
    return measured ? 0 : 1;
}
