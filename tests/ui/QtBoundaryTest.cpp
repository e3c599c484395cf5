/*
 * Covers the boundary between the program and the desktop: the wording of error boxes, the
 * swapping of the current desktop, the real boxes, and the guard that turns an error leaving a
 * handler into an error box. Guard tests create a recording desktop before they run a handler, so
 * an error lands in a list instead of a modal box that would block. Real boxes are opened on a
 * desktop object called directly, with a timer queued beforehand to read and dismiss them. The
 * widgets need a QApplication to exist first.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "ListIndexError.h"
#include "QtBoundary.h"
#include "RecordingDesktop.h"

namespace {

struct FullStopCase {
    QString message;
    QString shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersAboveIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The last character is compared with '.', 0x2E: the hyphen is one below and stays bare, the slash
// is one above and gains a stop. The bracket and the space lie lower still, and the Chinese text
// ends far above.
INSTANTIATE_TEST_SUITE_P(
    LastCharacters, ErrorBoxTextTest,
    testing::Values(FullStopCase{"Resource JpgImage_37 not found",
                                 "Resource JpgImage_37 not found."},
                    FullStopCase{"List index out of bounds (36)", "List index out of bounds (36)"},
                    FullStopCase{"ends with a stop.", "ends with a stop."},
                    FullStopCase{"ends with a slash/", "ends with a slash/."},
                    FullStopCase{"ends with a hyphen-", "ends with a hyphen-"},
                    FullStopCase{"ends with a space ", "ends with a space "}, FullStopCase{"", ""},
                    FullStopCase{"找不到资源", "找不到资源."},
                    // A character outside the basic plane is one character, not two halves.
                    FullStopCase{QString::fromUcs4(U"emoji \U0001F600"),
                                 QString::fromUcs4(U"emoji \U0001F600.")}));

TEST(DesktopTest, InstalledDesktopReceivesMessagesAndAddressesUntilRemoved) {
    // Kept as an address, so the last check holds whichever desktop was installed before the
    // recorder.
    Desktop* before = &CurrentDesktop();
    {
        RecordingDesktop recorder;
        CurrentDesktop().ShowMessage("答题完毕.");
        CurrentDesktop().ShowError("broken.");
        EXPECT_EQ(recorder.messages, QStringList{"答题完毕."});
        EXPECT_EQ(recorder.errors, QStringList{"broken."});
        CurrentDesktop().OpenAddress("http://quenvoria.example/x");
        EXPECT_EQ(recorder.addresses, QStringList{"http://quenvoria.example/x"});
    }
    EXPECT_EQ(&CurrentDesktop(), before);
}

// What the real box looked like while it was open.
struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okIsDefault = false;
    bool closedByKey = false;
};

// Shows a real box and answers it with `key` from a timer; returns what the box showed. A
// rescue timer closes a box the key left open, so the test never hangs.
SeenBox ShowRealBox(bool error, const QString& text, Qt::Key key) {
    SeenBox seen;
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen.found = true;
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttonCount = static_cast<int>(box->buttons().size());
        auto* ok = qobject_cast<QPushButton*>(box->button(QMessageBox::Ok));
        seen.okIsDefault = ok != nullptr && box->defaultButton() == ok && box->escapeButton() == ok;
        // The key is delivered synchronously, so the next line can already see whether it closed
        // the box.
        QTest::keyClick(box, key);
        seen.closedByKey = !box->isVisible();
    });
    // As a local, this timer is stopped when the function returns, so it cannot close a box that a
    // later test opens.
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    rescue.start(3000);
    SystemDesktop boxes;
    if (error) {
        boxes.ShowError(text);
    } else {
        boxes.ShowMessage(text);
    }
    return seen;
}

class RealBoxTest : public testing::TestWithParam<Qt::Key> {};

TEST_P(RealBoxTest, MessageHasOneOkButtonNoIconAndTheTitle) {
    const SeenBox seen = ShowRealBox(false, "答题完毕.", GetParam());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Quenvoria");
    EXPECT_EQ(seen.text, "答题完毕.");
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(seen.closedByKey);
}

TEST_P(RealBoxTest, ErrorHasTheCriticalIconAndOneOkButton) {
    const SeenBox seen = ShowRealBox(true, "Resource JpgImage_37 not found.", GetParam());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, "Quenvoria");
    EXPECT_EQ(seen.text, "Resource JpgImage_37 not found.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(seen.closedByKey);
}

INSTANTIATE_TEST_SUITE_P(DismissKeys, RealBoxTest,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

// The error guard.

TEST(HandlerGuardTest, ErrorEndsTheHandlerAndIsShownWithAFullStop) {
    RecordingDesktop recorder;
    bool reachedAfterError = false;
    EXPECT_NO_THROW(RunHandler([&] {
        throw std::runtime_error("Resource JpgImage_37 not found");
        reachedAfterError = true;
    }));
    EXPECT_FALSE(reachedAfterError);
    // The recorder stores text as it receives it, so the stop was added before the desktop's
    // ShowError was called.
    EXPECT_EQ(recorder.errors, QStringList{"Resource JpgImage_37 not found."});
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST(HandlerGuardTest, MessageEndingInABracketKeepsItsEnd) {
    RecordingDesktop recorder;
    RunHandler([] { throw ListIndexError(36); });
    EXPECT_EQ(recorder.errors, QStringList{"List index out of bounds (36)"});
}

TEST(HandlerGuardTest, ErrorsThatAreNoStdExceptionAreCaughtToo) {
    RecordingDesktop recorder;
    // An int carries no message, so only the number of boxes is checked, not the wording.
    EXPECT_NO_THROW(RunHandler([] { throw 42; }));
    EXPECT_EQ(recorder.errors.size(), 1);
}

TEST(HandlerGuardTest, HandlerWithoutErrorShowsNothing) {
    RecordingDesktop recorder;
    int runs = 0;
    RunHandler([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(recorder.errors.isEmpty());
}

// A click the program raises runs the button's handler although the button is hidden and
// disabled.
TEST(HandlerGuardTest, RaisedClickRunsOnAHiddenDisabledButton) {
    QPushButton button;
    button.setEnabled(false);
    button.setVisible(false);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&] { RunHandler([&] { ++clicks; }); });
    RecordingDesktop recorder;
    // QAbstractButton::click() does nothing on a disabled button, so the raised click has to reach
    // the signal another way. The slot has its own guard, which runs nested in this one.
    RunHandler([&] { RaiseClick(button); });
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(recorder.errors.isEmpty());
}

// The error of a raised click abandons the handler that raised it and is shown once.
TEST(HandlerGuardTest, RaisedClickErrorAbandonsTheRaisingHandler) {
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     [] { RunHandler([] { throw std::runtime_error("inner failure"); }); });
    RecordingDesktop recorder;
    bool continuedAfterClick = false;
    // Two guards are nested here, the inner one around the slot and the outer one around the code
    // that raises the click. The inner failure must stop the outer handler at the RaiseClick line,
    // yet the list may hold just one entry, so the two guards together report it once.
    RunHandler([&] {
        RaiseClick(button);
        continuedAfterClick = true;
    });
    EXPECT_FALSE(continuedAfterClick);
    EXPECT_EQ(recorder.errors, QStringList{"inner failure."});

    // The guard is back to normal afterwards.
    RunHandler([] { throw std::runtime_error("next"); });
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(recorder.errors, (QStringList{"inner failure.", "next."}));
}

}  // namespace
