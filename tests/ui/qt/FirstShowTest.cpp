/*
 * Checks that a callback tied to a widget's first show waits until the widget is really visible,
 * runs once, and is dropped if the widget is destroyed unshown.
 */
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "ui/qt/FormBuilder.h"

namespace qt {

namespace {

TEST(FirstShowTest, RunsOnceOnTheFirstShowOfAHiddenChildNotBefore) {
    QWidget window;
    auto* page = new QWidget(&window);
    auto* child = new QWidget(page);
    page->hide();
    int runs = 0;
    bool childVisibleWhenRun = false;
    RunOnFirstShow(*child, [&] {
        ++runs;
        childVisibleWhenRun = child->isVisible();
    });

    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(runs, 0) << "the child's page is still hidden";

    page->show();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(childVisibleWhenRun);

    // Both the page and the child itself can bring the child back into view, and neither may run
    // the callback again.
    page->hide();
    page->show();
    child->hide();
    child->show();
    EXPECT_EQ(runs, 1);
}

TEST(FirstShowTest, NeverRunsForAWidgetDestroyedUnshown) {
    int runs = 0;
    {
        QWidget never;
        RunOnFirstShow(never, [&] { ++runs; });
    }
    EXPECT_EQ(runs, 0);
}

}  // namespace

}  // namespace qt
