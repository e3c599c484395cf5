#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>

#include "BuildInfo.h"
#include "ExpectedTexts.h"
#include "MainWindowCases.h"
#include "Plates.h"
#include "WindowFixture.h"

namespace {

QString SiteRoot() {
    return QString::fromUtf8(BuildInfo::SiteBaseAddress);
}

namespace cases = window_cases;

using MainWindowTest = WindowFixture;

QStringList Options(const char* const (&captions)[3]) {
    return {captions[0], captions[1], captions[2]};
}

const QStringList FirstOptions = Options(cases::FirstOptions);

TEST_F(MainWindowTest, OpensOnQuestionOneAwaitingAChoice) {
    EXPECT_EQ(form->windowTitle(), cases::OpeningCaption);
    EXPECT_EQ(form->AppId(), expected::AppId);
    EXPECT_EQ(form->AppTitle(), expected::Title);
    auto* pages = Find<QTabWidget>("PageControl1");
    EXPECT_EQ(pages->currentWidget(), Find<QWidget>("TabSheet1"));
    EXPECT_EQ(pages->tabText(0), expected::Title);
    EXPECT_EQ(Find<PlateView>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}), FirstOptions);
    EXPECT_EQ(PanelText(0), cases::FirstProgressText);
    EXPECT_EQ(PanelText(1), cases::CountText);
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_result")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_RQ")->isEnabled());
    EXPECT_TRUE(OptionEnabled(1) && OptionEnabled(2) && OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(MainWindowTest, ChoosingAnOptionEnablesNextAndTheLastChoiceCounts) {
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
    EXPECT_EQ(PanelText(0), cases::SecondProgressText);
    EXPECT_EQ(Find<PlateView>("Image1")->Picture().size(), ExpectedPlateSize(2));
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}),
              Options(cases::SecondOptions));

    // After the program unselected them, the options still exclude one another.
    Click("RadioButton1");
    Click("RadioButton2");
    EXPECT_FALSE(Find<QRadioButton>("RadioButton1")->isChecked());
    EXPECT_EQ(form->Flow().ChosenAnswer(), "628");
    EXPECT_TRUE(recorder.errors.empty());
}

TEST_F(MainWindowTest, KeyboardSelectionIsAChoiceToo) {
    auto* option = Find<QRadioButton>("RadioButton2");
    option->setFocus();
    QTest::keyClick(option, Qt::Key_Space);
    EXPECT_TRUE(option->isChecked());
    EXPECT_EQ(form->Flow().ChosenAnswer(), "27");
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
}

class PlayThroughTest : public WindowFixture,
                        public testing::WithParamInterface<cases::PlayThrough> {};

TEST_P(PlayThroughTest, EndsWithTheMessagesAndTheFinishedPhase) {
    for (int question = 0; question < 36; ++question) {
        const int right = RightOption();
        Answer(question < GetParam().WrongAnswers ? right % 3 + 1 : right);
    }
    EXPECT_EQ(Texts(recorder.messages),
              (QStringList{cases::FinishedMessage, GetParam().Summary, GetParam().Verdict}));
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(form->Flow().CorrectCount(), 36 - GetParam().WrongAnswers);
    EXPECT_EQ(form->Flow().QuestionIndex(), 36);
    // The last question stays on show, with its options disabled.
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}),
              Options(cases::LastOptions));
    EXPECT_FALSE(OptionEnabled(1) || OptionEnabled(2) || OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(PanelText(0), cases::LastProgressText);
    EXPECT_EQ(Find<PlateView>("Image1")->Picture().size(), ExpectedPlateSize(36));
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("Button_result")->isEnabled());
    EXPECT_TRUE(Find<QPushButton>("Button_RQ")->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Scores, PlayThroughTest, testing::ValuesIn(cases::PlayThroughs));

TEST_F(MainWindowTest, ResultPressedAgainRepeatsTheReport) {
    FinishTest();
    ASSERT_EQ(recorder.messages.size(), 3);
    const QStringList report = Texts(recorder.messages).mid(1);
    recorder.Clear();
    Click("Button_result");
    Click("Button_result");
    EXPECT_EQ(Texts(recorder.messages), report + report);
    EXPECT_EQ(form->Flow().QuestionIndex(), 36);
    EXPECT_TRUE(Find<QPushButton>("Button_RQ")->isEnabled());
}

TEST_F(MainWindowTest, RestartReturnsToQuestionOne) {
    FinishTest();
    recorder.Clear();
    Click("Button_RQ");
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_EQ(form->Flow().CorrectCount(), 0);
    EXPECT_EQ((QStringList{OptionText(1), OptionText(2), OptionText(3)}), FirstOptions);
    EXPECT_TRUE(OptionEnabled(1) && OptionEnabled(2) && OptionEnabled(3));
    EXPECT_FALSE(AnyOptionSelected());
    EXPECT_EQ(Find<PlateView>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ(PanelText(0), cases::FirstProgressText);
    EXPECT_EQ(PanelText(1), cases::CountText);
    EXPECT_FALSE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_result")->isEnabled());
    EXPECT_FALSE(Find<QPushButton>("Button_RQ")->isEnabled());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

class PlatePlacementTest : public WindowFixture,
                           public testing::WithParamInterface<cases::PlacementCase> {};

// The plate is drawn unscaled at the offset, cut at the box's edges.
TEST_P(PlatePlacementTest, DrawsThePlateCentredAndCut) {
    auto* box = Find<PlateView>("Image1");
    form->LoadPlate(GetParam().Plate);
    const QImage plate = box->Picture();
    ASSERT_EQ(plate.size(), ExpectedPlateSize(GetParam().Plate));
    const QPoint offset(GetParam().X, GetParam().Y);
    EXPECT_EQ(box->PictureOffset(), offset);

    const QImage shown = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(shown.size(), QSize(257, 193));
    const QRect visible = QRect(offset, plate.size()).intersected(shown.rect());
    for (QPoint corner : {visible.topLeft(), visible.topRight(), visible.bottomLeft(),
                          visible.bottomRight(), visible.center()}) {
        EXPECT_EQ(shown.pixel(corner), plate.pixel(corner - offset))
            << "box point " << corner.x() << "," << corner.y();
    }
}

INSTANTIATE_TEST_SUITE_P(Plates, PlatePlacementTest, testing::ValuesIn(cases::Placements));

TEST_F(MainWindowTest, MissingPlateRaisesAndThePreviousPlateStays) {
    auto* box = Find<PlateView>("Image1");
    form->LoadPlate(26);
    const QImage before = box->Picture();
    try {
        form->LoadPlate(37);
        FAIL() << "plate 37 does not exist";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Resource JpgImage_37 not found");
    }
    EXPECT_EQ(box->Picture(), before);
}

TEST_F(MainWindowTest, LoadingTheSamePlateTwiceShowsItUnchanged) {
    auto* box = Find<PlateView>("Image1");
    form->LoadPlate(3);
    const QImage first = box->Picture();
    form->LoadPlate(3);
    EXPECT_EQ(box->Picture(), first);
    EXPECT_EQ(box->Picture().size(), ExpectedPlateSize(3));
}

TEST_F(MainWindowTest, WebButtonsOpenTheAddressesAndLeaveTheTestAlone) {
    Click("RadioButton2");
    Click("Button2");
    Click("Button3");
    EXPECT_EQ(Texts(recorder.addresses),
              (QStringList{SiteRoot() + cases::UpdateQuery, SiteRoot() + cases::OnlineTestPath}));
    EXPECT_EQ(form->Flow().ChosenAnswer(), "27");
    EXPECT_EQ(form->Flow().QuestionIndex(), 0);
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
    EXPECT_TRUE(Find<QRadioButton>("RadioButton2")->isChecked());
    EXPECT_TRUE(recorder.messages.empty());
}

TEST_F(MainWindowTest, UpdateAddressReadsTheVersionBoxEachTime) {
    Find<QLineEdit>("Edit_SoftVer")->setText("2.0");
    Click("Button2");
    EXPECT_EQ(Texts(recorder.addresses), QStringList{SiteRoot() + "?v=" + expected::AppId + "2.0"});
}

TEST_F(MainWindowTest, WebButtonsWorkAfterTheTestHasFinished) {
    FinishTest();
    Click("Button3");
    EXPECT_EQ(Texts(recorder.addresses), QStringList{SiteRoot() + cases::OnlineTestPath});
}

TEST_F(MainWindowTest, SwitchingPagesLeavesTheTestAlone) {
    Click("RadioButton3");
    auto* pages = Find<QTabWidget>("PageControl1");
    for (int page : {1, 2, 3, 0}) {
        pages->setCurrentIndex(page);
    }
    EXPECT_EQ(form->Flow().ChosenAnswer(), "17");
    EXPECT_TRUE(Find<QRadioButton>("RadioButton3")->isChecked());
    EXPECT_TRUE(Find<QPushButton>("Button_NextQ")->isEnabled());
}

using cases::Phase;

class ExitTest : public WindowFixture, public testing::WithParamInterface<Phase> {};

TEST_P(ExitTest, ClosesTheWindowWithoutAQuestion) {
    if (GetParam() == Phase::ChoiceMade) {
        Click("RadioButton1");
    } else if (GetParam() == Phase::MidTest) {
        for (int question = 0; question < 5; ++question) {
            Answer(2);
        }
    } else if (GetParam() == Phase::Finished) {
        FinishTest();
    }
    recorder.Clear();
    Click("Button1");
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(recorder.messages.empty());
    EXPECT_TRUE(recorder.errors.empty());
}

INSTANTIATE_TEST_SUITE_P(Phases, ExitTest, testing::ValuesIn(cases::ExitPhases));

// A plate that is missing ends the step that asked for it; what came before stays done and
// the error is shown once.
TEST(MainWindowErrorTest, MissingPlateAbandonsTheAdvanceAndIsReported) {
    RecordingDesktop recorder;
    FixturePlates plates;
    QFile::remove(plates.Root() + "JPGIMAGE_2");
    TForm1 form(plates.Root(), nullptr);
    auto* first = form.findChild<QRadioButton*>("RadioButton1");
    QTest::mouseClick(first, Qt::LeftButton, Qt::NoModifier, QPoint(6, first->height() / 2));
    auto* next = form.findChild<QPushButton*>("Button_NextQ");
    QTest::mouseClick(next, Qt::LeftButton, Qt::NoModifier, next->rect().center());

    EXPECT_EQ(Texts(recorder.errors), QStringList{"Resource JpgImage_2 not found."});
    EXPECT_EQ(form.Flow().QuestionIndex(), 1);
    EXPECT_EQ(form.findChild<QLabel*>("StatusPanel0")->text(), cases::SecondProgressText);
    // Plate 1 and the options of question 1 stay: the captions were to follow the plate.
    EXPECT_EQ(form.findChild<PlateView*>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ(first->text(), "22");
    EXPECT_FALSE(next->isEnabled());
}

TEST(MainWindowErrorTest, BadPlateDataIsReportedNamingThePlate) {
    RecordingDesktop recorder;
    FixturePlates plates;
    plates.Damage(1);
    TForm1 form(plates.Root(), nullptr);
    ASSERT_EQ(recorder.errors.size(), 1);
    EXPECT_TRUE(Texts(recorder.errors).first().contains("JpgImage_1")) << recorder.errors.front();
    // Creation stopped at the plate, before the options of question 1 were set.
    EXPECT_EQ(form.findChild<QRadioButton*>("RadioButton1")->text(), "");
    EXPECT_EQ(form.windowTitle(), cases::OpeningCaption);
}

// The window made as the program makes it opens on plate 1 without an error.
TEST(MainWindowErrorTest, ProgramWindowOpensWithItsOwnPlates) {
    RecordingDesktop recorder;
    TForm1 form;
    EXPECT_TRUE(recorder.errors.empty());
    EXPECT_EQ(form.findChild<PlateView*>("Image1")->Picture().size(), ExpectedPlateSize(1));
    EXPECT_EQ(form.windowTitle(), cases::OpeningCaption);
}

}  // namespace
