#include <QAccessible>
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include "form/FormDefinition.h"
#include "resources/ResourcePaths.h"
#include "tests/support/MainWindowCases.h"
#include "tests/ui/qt/WindowFixture.h"

namespace qt {

// The layout only the Qt window has; what every window has is in the window suite
// (tests/support/window).
namespace {

namespace cases = window_cases;
using QtWindowLayoutTest = WindowFixture;

// A page's widget sits in the page control's stack of pages.
TEST_F(QtWindowLayoutTest, PagesSitInThePageControlInTabOrder) {
    auto* pages = Find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 4);
    for (int i = 0; i < 4; ++i) {
        QWidget* page = pages->widget(i);
        EXPECT_EQ(page->objectName(), cases::Pages[i].Name);
        EXPECT_EQ(page->parentWidget()->parentWidget(), pages);
    }
}

// Follows the keyboard focus chain from Button1 and keeps the controls of the window's order.
QStringList FocusOrder(QWidget* start, const QStringList& names) {
    QStringList order;
    QWidget* widget = start;
    do {
        QString name = widget->objectName();
        if (qobject_cast<QTabBar*>(widget) != nullptr) {
            name = widget->parentWidget()->objectName();
        }
        if (names.contains(name) && !order.contains(name)) {
            order.append(name);
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

// The hidden controls too keep their place in the chain.
TEST_F(QtWindowLayoutTest, FocusChainFollowsTheWindowsOrder) {
    QStringList order;
    for (const char* name : cases::TabOrder) order.append(name);
    EXPECT_EQ(FocusOrder(Find<QWidget>("Button1"), order), order);
}

// Under the window's style sheet too, which replaces the font of every widget a rule of it
// names unless the widget has a font of its own.
TEST_F(QtWindowLayoutTest, EveryControlButTheStatusBarHasItsDefinedSongFont) {
    const QStringList songFamilies = {"宋体", "SimSun", "AR PL UMing CN"};
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    for (const form::Control& defined : form::Controls()) {
        if (defined.Font == form::FontRole::StatusBar) continue;
        SCOPED_TRACE(defined.Name);
        const QWidget* control = Find<QWidget>(defined.Name);
        EXPECT_EQ(control->font().pixelSize(), defined.Font == form::FontRole::Large ? 16 : 12);
        EXPECT_TRUE(songFamilies.contains(QFontInfo(control->font()).family()))
            << QFontInfo(control->font()).family().toStdString();
    }
    const QFont barFont = Find<QStatusBar>("StatusBar1")->font();
    EXPECT_EQ(barFont.families(), QApplication::font().families());
    EXPECT_EQ(barFont.pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(barFont.pixelSize(), QApplication::font().pixelSize());
}

TEST_F(QtWindowLayoutTest, StatusBarHasTwoPanelsAndNoSizeGrip) {
    auto* bar = Find<QStatusBar>("StatusBar1");
    EXPECT_FALSE(bar->isSizeGripEnabled());
    auto* progress = Find<QLabel>("StatusPanel0");
    auto* count = Find<QLabel>("StatusPanel1");
    EXPECT_EQ(progress->width(), 200);
    EXPECT_GT(count->x(), progress->geometry().right());
    // The last panel reaches to the bar's right edge, less the bar's own frame.
    EXPECT_GE(count->geometry().right(), bar->width() - 6);
}

TEST_F(QtWindowLayoutTest, ExplanationWrapsAtWordsOfItsOwn) {
    EXPECT_TRUE(Find<QLabel>("Label2")->wordWrap());
}

TEST_F(QtWindowLayoutTest, BannerAndQrCodeComeFromTheResourcesUnscaled) {
    // The QR code is decoded when its page is first shown.
    window->ClickTab(1);
    for (const char* resource : {ResourcePaths::Banner, ResourcePaths::QrCode}) {
        EXPECT_TRUE(QFile::exists(resource)) << resource;
    }
    for (const char* name : {"Image2", "Image3"}) {
        auto* picture = Find<QLabel>(name);
        EXPECT_FALSE(picture->hasScaledContents()) << name;
        EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop) << name;
    }
}

TEST_F(QtWindowLayoutTest, TabsAreNamedByTheirCaptionsForScreenReaders) {
    QAccessibleInterface* tabs =
        QAccessible::queryAccessibleInterface(Find<QTabWidget>("PageControl1")->tabBar());
    ASSERT_NE(tabs, nullptr);
    QStringList tabNames;
    for (int i = 0; i < tabs->childCount(); ++i) {
        if (tabs->child(i)->role() == QAccessible::PageTab) {
            tabNames.append(tabs->child(i)->text(QAccessible::Name));
        }
    }
    QStringList captions;
    for (const cases::PageCase& page : cases::Pages) captions.append(page.Caption);
    EXPECT_EQ(tabNames, captions);
}

}  // namespace

}  // namespace qt
