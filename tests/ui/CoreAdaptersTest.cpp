/*
 * Checks the adapters that wrap the window's controls, using controls built into a plain QWidget
 * instead of the full main window. A plate request travels through a click on the load button to
 * whatever handler the test connects, and an error thrown in that handler must come back out of
 * the request. Bank lines are read through the two list boxes, which the builder has already
 * filled.
 */
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <stdexcept>
#include <vector>

#include "CoreAdapters.h"
#include "FormBuilder.h"
#include "ListIndexError.h"
#include "QtBoundary.h"

namespace {

class CoreAdaptersTest : public testing::Test {
  protected:
    // Declared before controls because members are initialised in declaration order and the
    // builder needs a finished window.
    QWidget window;
    MainWindowControls controls = BuildMainWindowControls(window);
};

// The plate the test asks for is the plate the hidden button's handler loads.
TEST_F(CoreAdaptersTest, ShowPlateHandsItsNumberToTheLoadButtonsHandler) {
    WindowRequests requests(controls);
    std::vector<int> loaded;
    QObject::connect(controls.Button_LoadPic, &QPushButton::clicked,
                     [&] { RunHandler([&] { loaded.push_back(requests.RequestedPlate()); }); });
    requests.ShowPlate(5);
    requests.ShowPlate(36);
    EXPECT_EQ(loaded, (std::vector<int>{5, 36}));
}

TEST_F(CoreAdaptersTest, ShowPlateEndsWithTheLoadsError) {
    WindowRequests requests(controls);
    QObject::connect(controls.Button_LoadPic, &QPushButton::clicked, [&] {
        RunHandler([] { throw std::runtime_error("Resource JpgImage_37 not found"); });
    });
    EXPECT_THROW(requests.ShowPlate(37), std::runtime_error);
}

TEST_F(CoreAdaptersTest, BankLinesAreReadFromTheListBoxesAtEveryAccess) {
    ListBoxBankLines bank(*controls.ListBox_Q, *controls.ListBox_R);
    EXPECT_EQ(bank.QuestionLineCount(), 36);
    EXPECT_EQ(bank.QuestionLine(0), "1 22 27 17");
    EXPECT_EQ(bank.AnswerLine(35), "36 6");
    // The adapter already exists when the item changes, so the new text shows that it keeps no
    // copy of the lines. With 36 lines the valid indexes are 0 to 35, so 36 and -1 are the nearest
    // ones outside.
    controls.ListBox_Q->item(0)->setText("1 a b c");
    EXPECT_EQ(bank.QuestionLine(0), "1 a b c");
    EXPECT_THROW(bank.QuestionLine(36), ListIndexError);
    EXPECT_THROW(bank.AnswerLine(-1), ListIndexError);
}

}  // namespace
