#include <gtest/gtest.h>

#include "tests/ui/qt/QtPrinters.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <stdexcept>

#include "tests/support/ExpectedTexts.h"
#include "ui/qt/SystemDesktop.h"

namespace qt {

namespace {

// What the real box looked like while it was open.
struct SeenBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttonCount = 0;
    bool okIsDefault = false;
    bool closedByKey = false;
    int width = 0;
    int captionWidth = 0;  // the caption's width in a bold title font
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
        seen.width = box->width();
        QFont titleFont = box->font();
        titleFont.setBold(true);
        seen.captionWidth = QFontMetrics(titleFont).horizontalAdvance(seen.title);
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
    SystemDesktop boxes;
    if (error) {
        boxes.ShowError(ToStdString(text));
    } else {
        boxes.ShowMessage(ToStdString(text));
    }
    return seen;
}

class RealBoxTest : public testing::TestWithParam<Qt::Key> {};

TEST_P(RealBoxTest, MessageHasOneOkButtonNoIconAndTheTitle) {
    const SeenBox seen = ShowRealBox(false, expected::Finished, GetParam());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, expected::Title);
    EXPECT_EQ(seen.text, expected::Finished);
    EXPECT_EQ(seen.icon, QMessageBox::NoIcon);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(seen.closedByKey);
}

TEST_P(RealBoxTest, ErrorHasTheCriticalIconAndOneOkButton) {
    const SeenBox seen = ShowRealBox(true, "Resource JpgImage_37 not found.", GetParam());
    ASSERT_TRUE(seen.found);
    EXPECT_EQ(seen.title, expected::Title);
    EXPECT_EQ(seen.text, "Resource JpgImage_37 not found.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_TRUE(seen.okIsDefault);
    EXPECT_TRUE(seen.closedByKey);
}

// A window manager's title bar shows the icon, the caption and three buttons; a box as narrow
// as its shortest message would have its caption cut.
TEST(RealBoxWidthTest, ShortMessagesMakeBoxesWideEnoughForTheWholeCaption) {
    for (const char* text : {expected::ColourBlind, expected::Finished, "x"}) {
        const SeenBox seen = ShowRealBox(false, QString::fromUtf8(text), Qt::Key_Return);
        ASSERT_TRUE(seen.found);
        EXPECT_GE(seen.width, seen.captionWidth + 4 * 30) << text;
    }
}

INSTANTIATE_TEST_SUITE_P(DismissKeys, RealBoxTest,
                         testing::Values(Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape));

}  // namespace

}  // namespace qt
