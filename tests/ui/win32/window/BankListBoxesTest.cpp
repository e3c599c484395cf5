#include <windows.h>

#include <string>
#include <vector>

#include "core/ListIndexError.h"
#include "form/FormController.h"
#include "tests/ui/win32/window/WindowFixture.h"
#include "ui/win32/Win32Utilities.h"

namespace win32 {

namespace {

// The question bank lives in the window's two hidden list boxes and is read from them.
using BankListBoxesTest = WindowFixture;

void ReplaceItem(HWND list, int index, const std::string& text) {
    SendMessageW(list, LB_DELETESTRING, index, 0);
    SendMessageW(list, LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

TEST_F(BankListBoxesTest, LinesAreReadFromTheListBoxesAtEveryAccess) {
    form::ListBoxBankLines bank(*form);
    EXPECT_EQ(bank.QuestionLineCount(), 36);
    EXPECT_EQ(bank.QuestionLine(0), "1 22 27 17");
    EXPECT_EQ(bank.AnswerLine(35), "36 6");
    ReplaceItem(Find("ListBox_Q"), 0, "1 a b c");
    EXPECT_EQ(bank.QuestionLine(0), "1 a b c");
    SendMessageW(Find("ListBox_Q"), LB_DELETESTRING, 35, 0);
    EXPECT_EQ(bank.QuestionLineCount(), 35);
}

TEST_F(BankListBoxesTest, ALineBeyondTheEndRaisesTheListIndexError) {
    form::ListBoxBankLines bank(*form);
    struct Case {
        int index;
        bool answers;
    };
    for (Case c : {Case{36, false}, Case{-1, false}, Case{36, true}, Case{1000, true}}) {
        try {
            c.answers ? bank.AnswerLine(c.index) : bank.QuestionLine(c.index);
            ADD_FAILURE() << "line " << c.index << " does not exist";
        } catch (const core::ListIndexError& e) {
            EXPECT_EQ(std::string(e.what()),
                      "List index out of bounds (" + std::to_string(c.index) + ")");
        }
    }
}

// With the last answer line gone, the last Next fails where it judges the answer: what came
// before stays done, the error is shown once, and the window goes on working.
TEST_F(BankListBoxesTest, AMissingAnswerLineEndsTheAdvanceAtTheJudgement) {
    SendMessageW(Find("ListBox_R"), LB_DELETESTRING, 35, 0);
    for (int question = 0; question < 35; ++question) window->Answer(1);
    ASSERT_EQ(form->Flow().QuestionIndex(), 35);
    window->Answer(2);
    // ")" has a code below that of ".", so the box adds no full stop.
    EXPECT_EQ(recorder.errors, std::vector<std::string>{"List index out of bounds (35)"});
    EXPECT_EQ(form->Flow().QuestionIndex(), 35);
    EXPECT_FALSE(window->IsEnabled("Button_NextQ"));
    EXPECT_FALSE(window->AnyOptionSelected());
    EXPECT_TRUE(recorder.messages.empty());
    window->Click("Button3");
    EXPECT_EQ(recorder.addresses.size(), 1u);
}

}  // namespace

}  // namespace win32
