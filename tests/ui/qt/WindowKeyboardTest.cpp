/*
 * Drives the main window by keyboard alone and checks where the focus lands, which option is
 * selected and what the test flow records. The fixture activates the window before each test,
 * because Qt gives keyboard focus only inside the active window. A test then puts the focus on a
 * control, sends keys to whatever holds the focus at that moment, and reads back the focused name
 * and the selected option, so each key continues from where the last one left off.
 */
#include <QApplication>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "tests/ui/qt/WindowFixture.h"

namespace qt {

namespace {

class WindowKeyboardTest : public WindowFixture {
  protected:
    void SetUp() override {
        WindowFixture::SetUp();
        form->activateWindow();
        QApplication::setActiveWindow(form);
    }

    void Focus(const char* name) const { Find<QWidget>(name)->setFocus(Qt::OtherFocusReason); }
    // A tab widget's focus sits on its inner tab bar, so a focused tab bar is reported under the
    // tab widget's name.
    QString Focused() const {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr) return "(none)";
        if (qobject_cast<QTabBar*>(focused) != nullptr) return "PageControl1";
        return focused->objectName();
    }
    void Press(Qt::Key key) const { QTest::keyClick(QApplication::focusWidget(), key); }
    // Gives the place of the checked option, 1 to 3, or 0 when none is checked.
    int Selected() const {
        for (int k = 1; k <= 3; ++k) {
            if (Find<QRadioButton>(("RadioButton" + std::to_string(k)).c_str())->isChecked()) {
                return k;
            }
        }
        return 0;
    }
};

class EnterKeyTest : public WindowKeyboardTest, public testing::WithParamInterface<Qt::Key> {};

TEST_P(EnterKeyTest, PressesTheFocusedPushButton) {
    // Next is disabled until an option is chosen, and a disabled button could not take the focus.
    window->Click("RadioButton2");
    Focus("Button_NextQ");
    Press(GetParam());
    EXPECT_EQ(form->Flow().QuestionIndex(), 1);

    Focus("Button3");
    Press(GetParam());
    EXPECT_EQ(recorder.addresses.size(), 1);
}

TEST_P(EnterKeyTest, DoesNothingOnADisabledButton) {
    Find<QPushButton>("Button_NextQ")->setFocus();
    // The key goes straight to the button, since a disabled widget cannot hold the focus and Press
    // would send it elsewhere.
    QTest::keyClick(Find<QPushButton>("Button_NextQ"), GetParam());
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(ReturnAndKeypadEnter, EnterKeyTest,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter));

// Next disables itself; the focus stays with the options' group, where a Space chooses
// nothing, and Tab from there enters the options on the first.
TEST_F(WindowKeyboardTest, AfterNextTheFocusStaysInTheGroupAndSpaceChoosesNothing) {
    window->Click("RadioButton1");
    Focus("Button_NextQ");
    Press(Qt::Key_Space);
    ASSERT_EQ(form->Flow().QuestionIndex(), 1);
    EXPECT_EQ(Focused(), "GroupBox1");
    Press(Qt::Key_Space);
    EXPECT_EQ(Selected(), 0);
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "RadioButton1");
    EXPECT_EQ(Selected(), 0);
}

// Restart disables itself; the focus must not move on to the online-test button.
TEST_F(WindowKeyboardTest, AfterRestartTheFocusStaysOnTheTestPage) {
    window->FinishTest();
    // Drops what finishing the test recorded, so that the check below sees only addresses opened
    // after Restart.
    recorder.Clear();
    Focus("Button_RQ");
    Press(Qt::Key_Return);
    ASSERT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_EQ(Focused(), "GroupBox1");
    Press(Qt::Key_Space);
    Press(Qt::Key_Return);
    EXPECT_TRUE(recorder.addresses.empty());
    EXPECT_EQ(Selected(), 0);
}

TEST_F(WindowKeyboardTest, ArrowsMoveToTheNeighbouringOptionAndSelectItWrapping) {
    Focus("RadioButton1");
    struct Step {
        Qt::Key key;
        int selected;
    };
    // Focus alone selects nothing, so the first Right goes from option 1 to 2. The third step
    // wraps from 3 to 1 and the fourth back from 1 to 3.
    const Step steps[] = {{Qt::Key_Right, 2}, {Qt::Key_Down, 3}, {Qt::Key_Right, 1},
                          {Qt::Key_Left, 3},  {Qt::Key_Up, 2},   {Qt::Key_Up, 1}};
    for (const Step& step : steps) {
        Press(step.key);
        EXPECT_EQ(Selected(), step.selected);
        EXPECT_EQ(Focused(), "RadioButton" + QString::number(step.selected));
    }
    ASSERT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
    // The last option the arrows selected is the choice Next judges.
    Find<QPushButton>("Button_NextQ")->click();
    EXPECT_EQ(form->Flow().ChosenReadings(), (core::Readings{1}));
}

TEST_F(WindowKeyboardTest, EachArrowRunsTheChoiceOnce) {
    int choices = 0;
    for (int k = 1; k <= 3; ++k) {
        // A change of option toggles two buttons, one off and one on, so only the switch to on
        // counts: two Downs select 2, then 3, giving 2.
        QObject::connect(Find<QRadioButton>(("RadioButton" + std::to_string(k)).c_str()),
                         &QRadioButton::toggled, [&](bool on) { choices += on ? 1 : 0; });
    }
    Focus("RadioButton1");
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(choices, 2);
}

TEST_F(WindowKeyboardTest, TabEntersTheOptionsOnTheSelectedOneAndLeavesThemWithOneMoreTab) {
    Focus("PageControl1");
    Find<QTabWidget>("PageControl1")->tabBar()->setFocus(Qt::OtherFocusReason);
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "RadioButton1");  // none selected: the first

    // Choosing the third option enables Next and tells entry on the selected option apart from
    // entry on the first.
    window->Click("RadioButton3");
    Focus("Button_NextQ");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "RadioButton3");
    Press(Qt::Key_Tab);
    EXPECT_EQ(Focused(), "Button3");  // Result and Restart are disabled, Load Picture hidden
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), "RadioButton3");
    Press(Qt::Key_Backtab);
    EXPECT_EQ(Focused(), "Button_NextQ");
}

}  // namespace

}  // namespace qt
