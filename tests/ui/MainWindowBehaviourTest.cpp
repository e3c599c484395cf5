/*
 * Drives the whole main window with clicks and key presses and compares what it shows with the
 * state of its question flow. Tests on the shared fixture read messages, errors and opened
 * addresses from a recorder instead of dialogs or a browser. The error tests build their own form
 * so that they can choose the plate folder, or change its files, before the constructor loads
 * plate 1. Question indexes start at 0, while plates and the status bar count from 1.
 */
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "BuildInfo.h"
#include "Plates.h"
#include "WindowFixture.h"

namespace {

QString SiteRoot() {
    return QString::fromUtf8(BuildInfo::SiteBaseAddress);
}

using MainWindowTest = WindowFixture;

// The captions of question 1, which are expected both at the start and after a restart.
const QStringList kFirstOptions = {"22", "27", "17"};

TEST_F(MainWindowTest, OpensOnQuestionOneAwaitingAChoice) {
    EXPECT_EQ(form->windowTitle(), "Quenvoria1.0.20160127");
    EXPECT_EQ(form->AppId(), "Orlavinta");
    EXPECT_EQ(form->AppTitle(), "Quenvoria");
    auto* pages = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget(), Find<QWidget>("TabSheet1"));
    EXPECT_EQ(pages->tabText(0), "Quenvoria");
    EXPECT_EQ(Find<PlateBox>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}), kFirstOptions);
    EXPECT_EQ(PanelText(0), "当前为第1题");
    EXPECT_EQ(PanelText(1), "当前共有36条答题");
    // Next waits for a choice, while the result and restart buttons wait for the end of the test.
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_result")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_RQ")->isEnabled());
    EXPECT_TRUE(OptionEnabled(1) && OptionEnabled(2) && OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_TRUE(recorder.errors.isEmpty());
}

TEST_F(MainWindowTest, ChoosingAnOptionEnablesNextAndTheLastChoiceCounts) {
    // Option captions double as answers: the flow stores the text of the chosen button, not its
    // number.
    Click("RadioButton1");
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_EQ(form->Flow().ChosenAnswer(), "22");
    Click("RadioButton1");  // already selected: nothing changes
    EXPECT_EQ(form->Flow().ChosenAnswer(), "22");
    Click("RadioButton3");
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_FALSE(Find<QRadioButton>("RadioButton1")->isChecked());

    // "17" is the right answer of question 1 only if the bank says so; judge by the bank.
    const bool option3IsRight = RightOption() == 3;
    Click("Button_NextQ");
    EXPECT_EQ(form->Flow().QuestionIndex(), 1);
    EXPECT_EQ(form->Flow().CorrectCount(), option3IsRight ? 1 : 0);
    // Unselecting the options for the next question made no choice.
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(PanelText(0), "当前为第2题");
    EXPECT_EQ(Find<PlateBox>("Image1")->Picture().size(), ExpectedPlateSize(2));
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}),
              (QStringList{"888", "628", "608"}));

    // After the program unselected them, the options still exclude one another.
    Click("RadioButton1");
    Click("RadioButton2");
    EXPECT_FALSE(Find<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_EQ(form->Flow().ChosenAnswer(), "628");
    EXPECT_TRUE(recorder.errors.isEmpty());
}

// The space bar selects the focused radio button without any mouse event, so the choice has to
// follow the button's state and not a mouse press.
TEST_F(MainWindowTest, KeyboardSelectionIsAChoiceToo) {
    auto* option = Find<QRadioButton>("RadioButton2");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(form->Flow().ChosenAnswer(), "27");
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
}

// One full run of the test: how many questions are missed, and the two report messages that must
// follow.
struct PlayThrough {
    int wrongAnswers;  // the first questions are answered wrong, the rest right
    const char* summary;
    const char* verdict;
};

class PlayThroughTest : public WindowFixture, public testing::WithParamInterface<PlayThrough> {};

TEST_P(PlayThroughTest, EndsWithTheMessagesAndTheFinishedPhase) {
    for (int question = 0; question < 36; ++question) {
        const int right = RightOption();
        // right % 3 + 1 names a different option from the right one and stays within 1 to 3: 1
        // becomes 2, 2 becomes 3 and 3 becomes 1.
        Answer(question < GetParam().wrongAnswers ? right % 3 + 1 : right);
    }
    // The closing notice comes first, then the score, then the verdict. They appear without a
    // press of the result button, as the last answer alone brings them up.
    EXPECT_EQ(recorder.messages,
              (QStringList{"答题完毕.", GetParam().summary, GetParam().verdict}));
    EXPECT_TRUE(recorder.errors.isEmpty());
    EXPECT_EQ(form->Flow().CorrectCount(), 36 - GetParam().wrongAnswers);
    // The index runs one past the last question, 0 to 35, and so marks the finished state, while
    // the status bar still says 36.
    EXPECT_EQ(form->Flow().QuestionIndex(), 36);
    // The last question stays on show, with its options disabled.
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}),
              (QStringList{"8", "9", "6"}));
    EXPECT_FALSE(OptionEnabled(1) || OptionEnabled(2) || OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(PanelText(0), "当前为第36题");
    EXPECT_EQ(Find<PlateBox>("Image1")->Picture().size(), ExpectedPlateSize(36));
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("Button_result")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("Button_RQ")->isEnabled());
}

// Two and three wrong answers lie on either side of the limit: 34 right still counts as normal and
// 33 does not. Zero and 36 wrong are the two ends of the range.
INSTANTIATE_TEST_SUITE_P(
    Scores, PlayThroughTest,
    testing::Values(PlayThrough{0, "总共36个题总共答对36个题", "您简直是孙悟空在世，火眼金睛呀."},
                    PlayThrough{2, "总共36个题总共答对34个题", "您视力变色能力属于正常."},
                    PlayThrough{3, "总共36个题总共答对33个题", "您是色盲或色弱患者."},
                    PlayThrough{36, "总共36个题总共答对0个题", "您是色盲或色弱患者."}));

TEST_F(MainWindowTest, ResultPressedAgainRepeatsTheReport) {
    FinishTest();
    ASSERT_EQ(recorder.messages.size(), 3);
    // Drops the closing notice, which belongs to finishing and is not repeated, and keeps the
    // score and the verdict.
    const QStringList report = recorder.messages.mid(1);
    recorder.Clear();
    Click("Button_result");
    Click("Button_result");
    // Two presses must give the same two messages twice, so reporting may neither change the score
    // nor move the flow.
    EXPECT_EQ(recorder.messages, report + report);
    EXPECT_EQ(form->Flow().QuestionIndex(), 36);
    EXPECT_TRUE(Find<QPushButton>("Button_RQ")->isEnabled());
}

TEST_F(MainWindowTest, RestartReturnsToQuestionOne) {
    FinishTest();
    // Removes the messages from finishing, so the empty list checked at the end speaks for the
    // restart alone.
    recorder.Clear();
    Click("Button_RQ");
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_EQ(form->Flow().CorrectCount(), 0);
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}), kFirstOptions);
    EXPECT_TRUE(OptionEnabled(1) && OptionEnabled(2) && OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(Find<PlateBox>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ(PanelText(0), "当前为第1题");
    EXPECT_EQ(PanelText(1), "当前共有36条答题");
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_result")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_RQ")->isEnabled());
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_TRUE(recorder.errors.isEmpty());
}

// A plate and the place of its top left corner inside the picture box. The offset is negative
// where the plate is larger than the box.
struct PlacementCase {
    int plate;
    QPoint offset;
};

class PlatePlacementTest : public WindowFixture,
                           public testing::WithParamInterface<PlacementCase> {};

// The plate is drawn unscaled at the offset, cut at the box's edges.
TEST_P(PlatePlacementTest, DrawsThePlateCentredAndCut) {
    auto* box = Find<PlateBox>("Image1");
    form->LoadPlate(GetParam().plate);
    const QImage plate = box->Picture();
    ASSERT_EQ(plate.size(), ExpectedPlateSize(GetParam().plate));
    EXPECT_EQ(box->PictureOffset(), GetParam().offset);

    // The grab holds what was really painted. Both images need the same pixel format, as raw pixel
    // values are compared below.
    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(257, 193));
    // Only the part of the plate inside the box can be compared. Plate 26 at (18, -15) covers rows
    // -15 to 208, of which rows 0 to 192 are visible.
    const QRect visible = QRect(GetParam().offset, plate.size()).intersected(shown.rect());
    for (QPoint corner : {visible.topLeft(), visible.topRight(), visible.bottomLeft(),
                          visible.bottomRight(), visible.center()}) {
        // Subtracting the offset turns a box point into a plate point: for plate 26, box point
        // (18, 0) is plate point (0, 15).
        EXPECT_EQ(shown.pixel(corner), plate.pixel(corner - GetParam().offset))
            << "box point " << corner.x() << "," << corner.y();
    }
}

// The box is 257 x 193 and halves are cut towards zero. Plate 1, 131 x 132, gives 126 / 2 = 63 and
// 61 / 2 = 30. Plate 26, 221 x 224, gives 36 / 2 = 18 and -31 / 2 = -15, where rounding down would
// give -16. Plate 30, 223 x 223, gives 17 and -15 without a remainder in either direction.
INSTANTIATE_TEST_SUITE_P(Plates, PlatePlacementTest,
                         testing::Values(PlacementCase{1, {63, 30}}, PlacementCase{26, {18, -15}},
                                         PlacementCase{30, {17, -15}}));

TEST_F(MainWindowTest, MissingPlateRaisesAndThePreviousPlateStays) {
    auto* box = Find<PlateBox>("Image1");
    form->LoadPlate(26);
    const QImage before = box->Picture();
    try {
        form->LoadPlate(37);
        FAIL() << "plate 37 does not exist";
    } catch (const std::exception& e) {
        // The plate is loaded directly, not from a guarded handler, so the exception arrives here
        // with its bare text and without the added full stop.
        EXPECT_STREQ(e.what(), "Resource JpgImage_37 not found");
    }
    // The old picture may only be replaced once the new one has been loaded.
    EXPECT_EQ(box->Picture(), before);
}

TEST_F(MainWindowTest, LoadingTheSamePlateTwiceShowsItUnchanged) {
    auto* box = Find<PlateBox>("Image1");
    form->LoadPlate(3);
    const QImage first = box->Picture();
    form->LoadPlate(3);
    EXPECT_EQ(box->Picture(), first);
    EXPECT_EQ(box->Picture().size(), ExpectedPlateSize(3));
}

TEST_F(MainWindowTest, WebButtonsOpenTheAddressesAndLeaveTheTestAlone) {
    // A choice is made first so that there is test state the web buttons could disturb.
    Click("RadioButton2");
    Click("Button2");
    Click("Button3");
    // The update address carries the version from the hidden edit box, while the online test
    // address has none.
    EXPECT_EQ(recorder.addresses, (QStringList{SiteRoot() + "?v=Orlavinta1.0.20160127",
                                               SiteRoot() + "ChaXun/Orlavinta/"}));
    EXPECT_EQ(form->Flow().ChosenAnswer(), "27");
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST_F(MainWindowTest, UpdateAddressReadsTheVersionBoxEachTime) {
    // Changing the box after the window has opened shows that the address is put together at the
    // click and not stored beforehand.
    Find<QLineEdit>("Edit_SoftVer")->setText("2.0");
    Click("Button2");
    EXPECT_EQ(recorder.addresses, QStringList{SiteRoot() + "?v=Orlavinta2.0"});
}

TEST_F(MainWindowTest, WebButtonsWorkAfterTheTestHasFinished) {
    FinishTest();
    Click("Button3");
    EXPECT_EQ(recorder.addresses, QStringList{SiteRoot() + "ChaXun/Orlavinta/"});
}

TEST_F(MainWindowTest, SwitchingPagesLeavesTheTestAlone) {
    Click("RadioButton3");
    auto* pages = Find<QTabWidget>("PageControl1");
    // Visits the other three pages and ends on page 0, where the choice was made.
    for (int page : {1, 2, 3, 0}) {
        pages->setCurrentIndex(page);
    }
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_TRUE(Find<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
}

// How far into the test Exit is pressed.
enum class Phase { AwaitingChoice, ChoiceMade, MidTest, Finished };

class ExitTest : public WindowFixture, public testing::WithParamInterface<Phase> {};

TEST_P(ExitTest, ClosesTheWindowWithoutAQuestion) {
    if (GetParam() == Phase::ChoiceMade) {
        Click("RadioButton1");
    } else if (GetParam() == Phase::MidTest) {
        // Five answers leave the test between questions. Whether they are right does not matter
        // here, so the same option is taken each time.
        for (int question = 0; question < 5; ++question) {
            Answer(2);
        }
    } else if (GetParam() == Phase::Finished) {
        FinishTest();
    }
    // Finishing leaves its own messages behind. They are cleared so that the check below sees only
    // what Exit shows.
    recorder.Clear();
    Click("Button1");
    // The window must close at once; a confirmation would have been recorded as a message.
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(recorder.messages.isEmpty());
    EXPECT_TRUE(recorder.errors.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Phases, ExitTest,
                         testing::Values(Phase::AwaitingChoice, Phase::ChoiceMade, Phase::MidTest,
                                         Phase::Finished));

// A plate that is missing ends the step that asked for it; what came before stays done and
// the error is shown once.
TEST(MainWindowErrorTest, MissingPlateAbandonsTheAdvanceAndIsReported) {
    RecordingDesktop recorder;
    FixturePlates plates;
    // Plate 1 is left in place so that the window opens normally and the first advance is what
    // fails.
    QFile::remove(plates.Root() + "JPGIMAGE_2");
    TForm1 form(plates.Root(), nullptr);
    auto* first = form.findChild<QRadioButton*>("RadioButton1");
    // A radio button reacts only on its indicator and caption. The click goes near the left edge
    // because a short caption such as "22" may not reach the middle of the button.
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(6, first->height() / 2));
    auto* next = form.findChild<QPushButton*>("Button_NextQ");
    QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());

    EXPECT_EQ(recorder.errors, QStringList{"Resource JpgImage_2 not found."});
    // The index and the status panel are updated before the plate is loaded, so they already name
    // question 2 when the error strikes.
    EXPECT_EQ(form.Flow().QuestionIndex(), 1);
    EXPECT_EQ(form.findChild<QLabel*>("StatusPanel0")->text(), "当前为第2题");
    // Plate 1 and the options of question 1 stay: the captions were to follow the plate.
    EXPECT_EQ(form.findChild<PlateBox*>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ(first->text(), "22");
    EXPECT_FALSE(next->isEnabled());
}

TEST(MainWindowErrorTest, BadPlateDataIsReportedNamingThePlate) {
    RecordingDesktop recorder;
    FixturePlates plates;
    plates.Damage(1);
    // The constructor loads plate 1 itself, so the recorder has to exist before the form to catch
    // this error.
    TForm1 form(plates.Root(), nullptr);
    ASSERT_EQ(recorder.errors.size(), 1);
    // Only the plate's name is looked for, since the rest of the wording is not fixed by this
    // test.
    EXPECT_TRUE(recorder.errors.first().contains("JpgImage_1"))
        << recorder.errors.first().toStdString();
    // Creation stopped at the plate, before the options of question 1 were set.
    EXPECT_EQ(form.findChild<QRadioButton*>("RadioButton1")->text(), "");
    // The caption is set before the plate is loaded and so survives the failure.
    EXPECT_EQ(form.windowTitle(), "Quenvoria1.0.20160127");
}

// The window made as the program makes it opens on plate 1 without an error.
TEST(MainWindowErrorTest, ProgramWindowOpensWithItsOwnPlates) {
    RecordingDesktop recorder;
    // Made without a plate folder, so the form falls back on the one it uses in the running
    // program.
    TForm1 form;
    EXPECT_TRUE(recorder.errors.isEmpty());
    EXPECT_EQ(form.findChild<PlateBox*>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ(form.windowTitle(), "Quenvoria1.0.20160127");
}

}  // namespace
