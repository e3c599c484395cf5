// Starts the built program itself: the first copy opens its window, a second copy started
// meanwhile ends at once with exit code 0 and no window, and after the first copy has ended
// a new one starts normally.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace app {

namespace {

constexpr const wchar_t* MainWindowCaption = L"Quenvoria1.0.20160127";
constexpr DWORD StartTimeoutMs = 60000;

// The program, started and waited for; killed if a test leaves it running.
class ProgramCopy {
  public:
    // Wine, busy with the copy that has just ended, now and then refuses a new process for a
    // moment; the program has not run yet then, so asking again tests nothing less of it.
    ProgramCopy() {
        for (int attempt = 0; attempt < StartAttempts && !started_; ++attempt) {
            if (attempt > 0) Sleep(RetryAfterMs);
            std::wstring commandLine = L"\"" + ProgramPath() + L"\"";
            STARTUPINFOW startup{};
            startup.cb = sizeof(startup);
            started_ = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0,
                                      nullptr, nullptr, &startup, &process_) != FALSE;
            if (!started_) startError_ = GetLastError();
        }
    }
    ~ProgramCopy() {
        if (!started_) return;
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 1);
            WaitForSingleObject(process_.hProcess, 10000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;

    bool Started() const { return started_; }
    // Why the copy could not be started (GetLastError), 0 when it was.
    DWORD StartError() const { return started_ ? 0 : startError_; }
    DWORD Id() const { return process_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

    // The exit code once the copy has ended within `timeoutMs`, STILL_ACTIVE otherwise.
    DWORD WaitForExit(DWORD timeoutMs) const {
        WaitForSingleObject(process_.hProcess, timeoutMs);
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }

  private:
    static std::wstring ProgramPath() {
        const std::string path = QUENVORIA_PROGRAM;
        return std::wstring(path.begin(), path.end());  // the build folder's path is ASCII
    }

    static constexpr int StartAttempts = 5;
    static constexpr DWORD RetryAfterMs = 200;

    PROCESS_INFORMATION process_{};
    bool started_ = false;
    DWORD startError_ = 0;
};

struct WindowSearch {
    DWORD processId = 0;  // 0: any process
    std::vector<HWND> found;
};

// Visible top-level windows captioned like the main window.
std::vector<HWND> MainWindowsOf(DWORD processId) {
    WindowSearch search{processId, {}};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto& search = *reinterpret_cast<WindowSearch*>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            wchar_t caption[64] = {};
            GetWindowTextW(window, caption, 64);
            if ((search.processId == 0 || owner == search.processId) && IsWindowVisible(window) &&
                std::wstring(caption) == MainWindowCaption) {
                search.found.push_back(window);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND WaitForMainWindow(const ProgramCopy& copy) {
    for (DWORD waited = 0; waited < StartTimeoutMs && copy.Running(); waited += 100) {
        const auto windows = MainWindowsOf(copy.Id());
        if (!windows.empty()) return windows.front();
        Sleep(100);
    }
    return nullptr;
}

// Closes the window as its close box does and returns the copy's exit code.
DWORD CloseAndWait(const ProgramCopy& copy, HWND window) {
    PostMessageW(window, WM_CLOSE, 0, 0);
    return copy.WaitForExit(StartTimeoutMs);
}

TEST(SingleCopy, ASecondCopyEndsAtOnceWithoutAWindowAndLeavesTheFirstAsItWas) {
    ProgramCopy first;
    ASSERT_TRUE(first.Started()) << "error " << first.StartError();
    HWND window = WaitForMainWindow(first);
    ASSERT_NE(window, nullptr) << "the first copy shows no main window";
    RECT client{};
    GetClientRect(window, &client);
    EXPECT_EQ(client.right - client.left, 506);
    EXPECT_EQ(client.bottom - client.top, 520);

    ProgramCopy second;
    ASSERT_TRUE(second.Started()) << "error " << second.StartError();
    EXPECT_EQ(second.WaitForExit(StartTimeoutMs), 0u);
    EXPECT_TRUE(MainWindowsOf(second.Id()).empty());
    EXPECT_EQ(MainWindowsOf(0).size(), 1u) << "only the first copy's window is there";

    EXPECT_TRUE(first.Running());
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(CloseAndWait(first, window), 0u);
}

TEST(SingleCopy, TheProgramStartsAgainAfterTheFirstCopyHasEnded) {
    for (int run = 1; run <= 2; ++run) {
        ProgramCopy copy;
        ASSERT_TRUE(copy.Started()) << "run " << run << ", error " << copy.StartError();
        HWND window = WaitForMainWindow(copy);
        ASSERT_NE(window, nullptr) << "run " << run;
        EXPECT_EQ(CloseAndWait(copy, window), 0u) << "run " << run;
    }
}

}  // namespace

}  // namespace app
