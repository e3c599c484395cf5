/*
 * Checks the guard that button handlers run in: an exception ends the handler, goes no further
 * than the outermost guard and is shown as one message. A recorder declared before the guarded
 * call collects the messages so that tests can compare them. Clicks raised from code are covered
 * too, where one guarded handler runs inside another.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QPushButton>
#include <stdexcept>

#include "HandlerGuard.h"
#include "ListIndexError.h"
#include "RecordingMessages.h"

namespace {

TEST(HandlerGuardTest, ErrorEndsTheHandlerAndIsShownWithAFullStop) {
    RecordingMessages recorder;
    bool reachedAfterError = false;
    EXPECT_NO_THROW(RunHandler([&] {
        throw std::runtime_error("Resource JpgImage_37 not found");
        // Stays unreached when the throw ends the handler, which the false flag below confirms.
        reachedAfterError = true;
    }));
    EXPECT_FALSE(reachedAfterError);
    EXPECT_EQ(recorder.errors, QStringList{"Resource JpgImage_37 not found."});
    EXPECT_TRUE(recorder.messages.isEmpty());
}

TEST(HandlerGuardTest, MessageEndingInABracketKeepsItsEnd) {
    RecordingMessages recorder;
    RunHandler([] { throw ListIndexError(36); });
    // The text ends in a bracket, so no full stop is added, unlike the message in the test above.
    EXPECT_EQ(recorder.errors, QStringList{"List index out of bounds (36)"});
}

TEST(HandlerGuardTest, ErrorsThatAreNoStdExceptionAreCaughtToo) {
    RecordingMessages recorder;
    EXPECT_NO_THROW(RunHandler([] { throw 42; }));
    // A thrown int carries no text of its own, so only the number of messages is checked, not the
    // wording.
    EXPECT_EQ(recorder.errors.size(), 1);
}

TEST(HandlerGuardTest, HandlerWithoutErrorShowsNothing) {
    RecordingMessages recorder;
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
    RecordingMessages recorder;
    RunHandler([&] { RaiseClick(button); });
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(recorder.errors.isEmpty());
}

// The error of a raised click abandons the handler that raised it and is shown once.
TEST(HandlerGuardTest, RaisedClickErrorAbandonsTheRaisingHandler) {
    QPushButton button;
    QObject::connect(&button, &QPushButton::clicked,
                     [] { RunHandler([] { throw std::runtime_error("inner failure"); }); });
    RecordingMessages recorder;
    bool continuedAfterClick = false;
    RunHandler([&] {
        // The error is thrown inside the inner handler's own guard, yet it must leave RaiseClick
        // and skip the next line. The single message afterwards shows that the inner and outer
        // guards do not both report it.
        RaiseClick(button);
        continuedAfterClick = true;
    });
    EXPECT_FALSE(continuedAfterClick);
    EXPECT_EQ(recorder.errors, QStringList{"inner failure."});

    // The guard is back to normal afterwards.
    RunHandler([] { throw std::runtime_error("next"); });
    EXPECT_EQ(recorder.errors, (QStringList{"inner failure.", "next."}));
}

}  // namespace
