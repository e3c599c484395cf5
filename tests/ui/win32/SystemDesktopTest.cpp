// The Windows desktop: owner of its boxes, and its real boxes, opened
// under Wine and read back by a watcher thread, which then dismisses them the way a person would.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ui/win32/SystemDesktop.h"

namespace win32 {

namespace {

struct SeenBox {
    bool found = false;
    std::wstring caption;
    std::vector<std::wstring> buttons;
    std::vector<std::wstring> texts;  // the static texts
    bool hasIcon = false;
    HWND owner = nullptr;
};

std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

std::wstring ClassOf(HWND window) {
    wchar_t name[64] = {};
    GetClassNameW(window, name, 64);
    return name;
}

// Reads the controls of a dialog box, descending into the panes a task dialog is made of.
void ReadControls(HWND parent, SeenBox& box) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        if (!IsWindowVisible(child)) continue;
        const std::wstring kind = ClassOf(child);
        const LONG style = GetWindowLongW(child, GWL_STYLE);
        if (_wcsicmp(kind.c_str(), L"Button") == 0) {
            box.buttons.push_back(TextOf(child));
        } else if (_wcsicmp(kind.c_str(), L"Static") == 0) {
            if ((style & SS_TYPEMASK) == SS_ICON) {
                box.hasIcon = box.hasIcon || SendMessageW(child, STM_GETICON, 0, 0) != 0;
            } else if (!TextOf(child).empty()) {
                box.texts.push_back(TextOf(child));
            }
        }
        ReadControls(child, box);
    }
}

// Waits on its own thread for a dialog box of `thread`, reads it and closes it, which a box
// with one button takes for that button.
class BoxWatcher {
  public:
    explicit BoxWatcher(DWORD thread) : thread_([this, thread] { Watch(thread); }) {}
    ~BoxWatcher() {
        if (thread_.joinable()) thread_.join();
    }
    SeenBox Result() {
        thread_.join();
        return seen_;
    }

  private:
    void Watch(DWORD thread) {
        for (int tries = 0; tries < 300 && !seen_.found; ++tries) {
            EnumThreadWindows(
                thread,
                [](HWND window, LPARAM data) -> BOOL {
                    auto& seen = *reinterpret_cast<SeenBox*>(data);
                    if (!IsWindowVisible(window) || ClassOf(window) != L"#32770") return TRUE;
                    seen.found = true;
                    seen.caption = TextOf(window);
                    seen.owner = GetWindow(window, GW_OWNER);
                    ReadControls(window, seen);
                    PostMessageW(window, WM_CLOSE, 0, 0);
                    return FALSE;
                },
                reinterpret_cast<LPARAM>(&seen_));
            if (!seen_.found) Sleep(100);
        }
    }

    SeenBox seen_;
    std::thread thread_;
};

// A stand-in for the main window, owner of the boxes.
class OwnerWindow {
  public:
    OwnerWindow() {
        window_ = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  200, 100, nullptr, nullptr, nullptr, nullptr);
        SetMainWindow(window_);
    }
    ~OwnerWindow() {
        SetMainWindow(nullptr);
        DestroyWindow(window_);
    }
    HWND Handle() const { return window_; }

  private:
    HWND window_;
};

template <class Show>
SeenBox OpenAndRead(Show show) {
    BoxWatcher watcher(GetCurrentThreadId());
    SystemDesktop desktop;
    show(desktop);  // returns once the watcher has dismissed the box
    return watcher.Result();
}

// One of the desktop's boxes: what opens it and what it must look like.
struct BoxCase {
    const char* name;
    void (*show)(SystemDesktop&);
    std::wstring caption;
    std::wstring button;
    std::wstring text;
    bool hasIcon;
    bool ownedByMainWindow;  // false: the box has no owner, and no main window exists
};

class SystemBoxes : public ::testing::TestWithParam<BoxCase> {};

TEST_P(SystemBoxes, HaveTheirTitleButtonTextIconAndOwner) {
    const BoxCase& c = GetParam();
    std::unique_ptr<OwnerWindow> owner;
    if (c.ownedByMainWindow) owner = std::make_unique<OwnerWindow>();
    const SeenBox box = OpenAndRead(c.show);
    ASSERT_TRUE(box.found);
    EXPECT_EQ(box.caption, c.caption);
    EXPECT_EQ(box.buttons, std::vector<std::wstring>{c.button});
    EXPECT_EQ(box.texts, std::vector<std::wstring>{c.text});
    EXPECT_EQ(box.hasIcon, c.hasIcon);
    EXPECT_EQ(box.owner, owner ? owner->Handle() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SystemBoxes,
    ::testing::Values(
        BoxCase{"MessageWithNoIcon", [](SystemDesktop& d) { d.ShowMessage("第1题 回答正确"); },
                L"Quenvoria", L"OK", L"\u7B2C1\u9898 \u56DE\u7B54\u6B63\u786E", false, true},
        BoxCase{"ErrorWithTheErrorIcon",
                [](SystemDesktop& d) { d.ShowError("Resource JpgImage_37 not found."); },
                L"Quenvoria", L"OK", L"Resource JpgImage_37 not found.", true, true},
        BoxCase{"StartupErrorCaptionedErrorWithACloseButton",
                [](SystemDesktop& d) { d.ShowStartupError("Style 'Luna' not found"); }, L"Error",
                L"Close", L"Style 'Luna' not found", true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

}  // namespace win32
