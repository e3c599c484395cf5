/*
 * Gives Qt window tests a new, exposed TForm1 for each test and short helpers to answer questions
 * and read controls. SetUp must have made the form before a helper is used, and TearDown destroys
 * it. Answer builds on Click, and FinishTest on Answer, so these go through real mouse events,
 * while ShowPage switches the page directly.
 */
#include "WindowFixture.h"

#include <QListWidget>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTest>

void WindowFixture::SetUp() {
    form = std::make_unique<TForm1>();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowFixture::TearDown() {
    form.reset();
}

void WindowFixture::Click(const char* name) const {
    auto* control = Find<QWidget>(name);
    ASSERT_NE(control, nullptr);
    // A radio button reacts only on its indicator and caption, at its left.
    const QPoint point = qobject_cast<QRadioButton*>(control) != nullptr
                             ? QPoint(6, control->height() / 2)
                             : control->rect().center();
    QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, point);
}

// The option comes first, because choosing one is what enables the Next button.
void WindowFixture::Answer(int k) const {
    Click(("RadioButton" + std::to_string(k)).c_str());
    Click("Button_NextQ");
}

// One answer for each of the 36 plates, always the first option, whether right or wrong.
void WindowFixture::FinishTest() const {
    for (int question = 0; question < 36; ++question) {
        Answer(1);
    }
}

int WindowFixture::RightOption() const {
    const int index = form->Flow().QuestionIndex();
    const QString answerLine = Find<QListWidget>("ListBox_R")->item(index)->text();
    // Drops everything up to the first space and keeps the rest, later spaces included: "5 12"
    // gives "12".
    const QString answer = answerLine.section(' ', 1);
    for (int k = 1; k <= 3; ++k) {
        if (OptionText(k) == answer) {
            return k;
        }
    }
    // Records a failure without stopping the test; the 1 only gives the caller a valid option
    // number.
    ADD_FAILURE() << "no option holds the answer " << answer.toStdString();
    return 1;
}

QString WindowFixture::OptionText(int k) const {
    return Find<QRadioButton>(("RadioButton" + std::to_string(k)).c_str())->text();
}

bool WindowFixture::OptionEnabled(int k) const {
    return Find<QRadioButton>(("RadioButton" + std::to_string(k)).c_str())->isEnabled();
}

bool WindowFixture::AnyOptionSelected() const {
    for (int k = 1; k <= 3; ++k) {
        if (Find<QRadioButton>(("RadioButton" + std::to_string(k)).c_str())->isChecked()) {
            return true;
        }
    }
    return false;
}

QString WindowFixture::PanelText(int panel) const {
    return Find<QLabel>(panel == 0 ? "StatusPanel0" : "StatusPanel1")->text();
}

void WindowFixture::ShowPage(const char* name) const {
    Find<QTabWidget>("PageControl1")->setCurrentWidget(Find<QWidget>(name));
}
