#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "core/TestFlowForTests.h"
#include "tests/ui/qt/WindowFixture.h"

namespace qt {

// What only the Qt window does; what every window does is in the window suite
// (tests/support/window).
namespace {

using QtWindowTest = WindowFixture;

TEST_F(QtWindowTest, KeyboardSelectionIsAChoiceToo) {
    auto* option = Find<QRadioButton>("RadioButton2");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(core::ChosenAnswerOf(form->Flow()), "27");
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
}

}  // namespace

}  // namespace qt
