#include <QPushButton>
#include <QRadioButton>
#include <QTest>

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
    ASSERT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
    Find<QPushButton>("Button_NextQ")->click();
    EXPECT_EQ(form->Flow().ChosenReadings(), (core::Readings{2}));
}

}  // namespace

}  // namespace qt
