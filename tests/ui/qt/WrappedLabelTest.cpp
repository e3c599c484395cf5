#include <gtest/gtest.h>

#include "tests/ui/qt/QtPrinters.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

#include "ui/qt/FormBuilder.h"

namespace qt {

namespace {

// Three short paragraphs, wrapped at 120 pixels: several lines, none as wide as the
// label's first guess of 300 × 20.
const QString Text =
    QStringLiteral("第一段文字比较长一些，需要折行。\n第二段。\n第三段也会折行显示出来。");
const QRect FirstGuess(10, 20, 300, 20);
constexpr int WrapWidth = 120;

QLabel* AddLabel(QWidget& parent) {
    auto* label = new QLabel(Text, &parent);
    label->setGeometry(FirstGuess);
    return label;
}

TEST(WrappedLabelTest, FitsAtOnceToTheWrappedTextKeepingItsCorner) {
    QWidget window;
    QLabel* label = AddLabel(window);
    FitLabelToWrappedText(*label, WrapWidth);
    EXPECT_EQ(label->pos(), FirstGuess.topLeft());
    EXPECT_LE(label->width(), WrapWidth);
    EXPECT_GE(label->height(), 4 * label->fontMetrics().lineSpacing());
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
}

TEST(WrappedLabelTest, FitsWhenFirstShownExactlyAsAtOnceAndNotBefore) {
    QWidget reference;
    QLabel* fittedAtOnce = AddLabel(reference);
    FitLabelToWrappedText(*fittedAtOnce, WrapWidth);

    QWidget window;
    QLabel* label = AddLabel(window);
    FitLabelToWrappedTextWhenShown(*label, WrapWidth);
    // Wrapping is on from the start; only the measuring waits.
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_EQ(label->geometry(), FirstGuess);

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(label->geometry(), fittedAtOnce->geometry());

    // Later shows leave a size set since alone.
    label->resize(50, 50);
    label->hide();
    label->show();
    EXPECT_EQ(label->size(), QSize(50, 50));
}

}  // namespace

}  // namespace qt
