#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "tests/ui/win32/window/WindowFixture.h"
#include "ui/win32/FormBuilder.h"

namespace win32 {

namespace {

// The main window with the program's message loop around it: every message goes through the
// dialog keyboard (Tab, arrow keys, Space) before it is dispatched.
class KeyboardTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        SetForegroundWindow(form->Handle());
        RunLoop();
    }

    // Presses and releases `key` on the control that has the focus.
    void Press(UINT key) {
        const HWND focus = GetFocus();
        ASSERT_NE(focus, nullptr);
        PostMessageW(focus, WM_KEYDOWN, key, 1);
        PostMessageW(focus, WM_KEYUP, key, 0xC0000001);
        RunLoop();
    }

    void RunLoop() {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) continue;
            if (IsDialogMessageW(form->Handle(), &message)) continue;
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }

    // The name of the control that has the focus.
    std::string Focused() const {
        const form::Control* control = ControlWithId(GetDlgCtrlID(GetFocus()));
        return control != nullptr && Find(control->Name) == GetFocus() ? control->Name : "?";
    }

    void Focus(const char* name) {
        SetFocus(Find(name));
        RunLoop();
    }
};

TEST_F(KeyboardTest, TheWindowOpensWithTheFocusOnTheFirstControlOfTheTabOrder) {
    EXPECT_EQ(Focused(), "Button1");
}

TEST_F(KeyboardTest, TabVisitsTheEnabledControlsInTheWindowsOrder) {
    Focus("Button1");
    std::vector<std::string> visited{Focused()};
    for (int step = 0; step < 7; ++step) {
        Press(VK_TAB);
        visited.push_back(Focused());
    }
    // Next, Result and Restart are disabled until they are needed; the version box and the
    // plate loader are never visible.
    EXPECT_EQ(visited,
              (std::vector<std::string>{"Button1", "Button2", "PageControl1", "RadioButton1",
                                        "RadioButton2", "RadioButton3", "Button3", "Button1"}));
}

TEST_F(KeyboardTest, SpaceAndArrowKeysChooseAmongTheOptionsAlone) {
    Focus("RadioButton1");
    Press(VK_SPACE);
    EXPECT_TRUE(window->IsChecked("RadioButton1"));
    EXPECT_TRUE(window->IsEnabled("Button_NextQ"));

    const struct {
        UINT key;
        const char* option;
    } steps[] = {{VK_RIGHT, "RadioButton2"},
                 {VK_DOWN, "RadioButton3"},
                 // The options form one group: the arrow keys go round it.
                 {VK_RIGHT, "RadioButton1"},
                 {VK_LEFT, "RadioButton3"},
                 {VK_UP, "RadioButton2"}};
    for (const auto& step : steps) {
        Press(step.key);
        EXPECT_EQ(Focused(), step.option);
        EXPECT_TRUE(window->IsChecked(step.option)) << step.option;
    }
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    // The last option the arrows selected is the choice Next judges.
    window->Click("Button_NextQ");
    EXPECT_EQ(form->Flow().ChosenReadings(), (core::Readings{2}));
    EXPECT_TRUE(recorder.errors.empty()) << recorder.errors.front();
}

TEST_F(KeyboardTest, SpaceOnNextAdvancesAndTabThenFindsTheOptionsAgain) {
    Focus("RadioButton2");
    Press(VK_SPACE);
    Focus("Button_NextQ");
    Press(VK_SPACE);
    EXPECT_EQ(form->Flow().QuestionIndex(), 1);
    EXPECT_FALSE(window->AnyOptionSelected());
    // With the selection cleared, every option is a tab stop again.
    Focus("PageControl1");
    Press(VK_TAB);
    EXPECT_EQ(Focused(), "RadioButton1");
    Press(VK_TAB);
    EXPECT_EQ(Focused(), "RadioButton2");
}

TEST_F(KeyboardTest, ArrowKeysAndSpaceOnThePageControlTurnThePages) {
    Focus("PageControl1");
    // The arrow keys move among the tabs; with button-style tabs Space then presses the tab
    // (where the system selects the tab at once, Space finds it selected already).
    Press(VK_RIGHT);
    Press(VK_SPACE);
    EXPECT_EQ(SendMessageW(Find("PageControl1"), TCM_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(IsWindowVisible(Find("TabSheet4")));
    EXPECT_FALSE(IsWindowVisible(Find("TabSheet1")));
    Press(VK_LEFT);
    Press(VK_SPACE);
    EXPECT_TRUE(IsWindowVisible(Find("TabSheet1")));
    EXPECT_EQ(Focused(), "PageControl1");
}

TEST_F(KeyboardTest, EnterPressesTheFocusedPushButtonAndNothingElse) {
    Focus("RadioButton2");
    Press(VK_SPACE);
    Focus("Button_NextQ");
    Press(VK_RETURN);
    EXPECT_EQ(form->Flow().QuestionIndex(), 1);

    // On an option Enter chooses nothing; on a web button it opens the page.
    Focus("RadioButton1");
    Press(VK_RETURN);
    EXPECT_FALSE(window->AnyOptionSelected());
    Focus("Button3");
    Press(VK_RETURN);
    EXPECT_EQ(recorder.addresses.size(), 1u);
}

}  // namespace

}  // namespace win32
