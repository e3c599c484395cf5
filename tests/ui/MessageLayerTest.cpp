/*
 * Checks the wording of error boxes, the swapping of the layer that messages go through, and the
 * look and keys of the real boxes. The wording cases call one function directly, while the swap is
 * seen through a recorder that installs itself for one scope. The real boxes are opened by a
 * helper that queues its answer on a timer first, because the call that opens a modal box returns
 * only after the box is closed. These cases need a QApplication to exist.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "MessageLayer.h"
#include "RecordingMessages.h"

namespace {

struct FullStopCase {
    QString message;
    QString shown;
};

class ErrorBoxTextTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersAboveIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().shown);
}

// The stop is added only when the last character's code is above that of '.', 0x2E. A slash (0x2F)
// gets one, while a hyphen (0x2D), a closing bracket (0x29), a space (0x20) and the stop itself do
// not. An empty text stays empty.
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

TEST(MessageLayerTest, InstalledLayerReceivesMessagesUntilRemoved) {
    {
        RecordingMessages recorder;
        Messages().ShowModalMessage("答题完毕.");
        Messages().ShowError("broken.");
        EXPECT_EQ(recorder.messages, QStringList{"答题完毕."});
        EXPECT_EQ(recorder.errors, QStringList{"broken."});
    }
    // The recorder's destructor has put the previous layer back. The cast expects that to be the
    // real box layer, so no other layer may be installed when this test starts.
    EXPECT_NE(dynamic_cast<MessageBoxLayer*>(&Messages()), nullptr);
}

// What the real box looked like while it was open.
struct SeenBox {
    // Stays false when no message box was the active modal widget; the other fields then keep
    // their defaults, so the tests assert this one first.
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
    // Must be queued before the box opens, since it fires from the event loop that runs while the
    // box is up.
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
        QTest::keyClick(box, key);
        seen.closedByKey = !box->isVisible();
    });
    QTimer rescue;
    rescue.setSingleShot(true);
    QObject::connect(&rescue, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            box->close();
        }
    });
    rescue.start(3000);
    MessageBoxLayer boxes;
    if (error) {
        boxes.ShowError(text);
    } else {
        boxes.ShowModalMessage(text);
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

// Return and the keypad's Enter are separate keys in Qt, so both are tried beside Escape.
INSTANTIATE_TEST_SUITE_P(DismissKeys, RealBoxTest,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

}  // namespace
