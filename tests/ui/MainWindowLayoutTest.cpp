/*
 * Compares the built main window with fixed expectations: the place, kind and state of its
 * controls, their creation and focus order, fonts, captions and accessible names. Controls are
 * looked up by object name, so those names are part of what is being held fixed. Labels and
 * pictures on other pages are checked only after their page has been shown, because they get their
 * final size or content then. Behaviour during the test itself is not covered here.
 */
#include <QAccessible>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "BuiltInBank.h"
#include "ExplanationText.h"
#include "PlateBox.h"
#include "ResourcePaths.h"
#include "WebLinks.h"
#include "WindowFixture.h"

namespace {

using MainWindowLayoutTest = WindowFixture;

// The expected state of one control just after the window opens. The geometry is relative to the
// parent named here, not to the window.
struct ControlCase {
    const char* name;
    const char* className;
    const char* parent;
    QRect geometry;
    bool shown;
    bool enabled;
};

// The next, result and restart buttons start disabled. The version box, the load button and the
// two bank lists are hidden but enabled.
const ControlCase kControls[] = {
    {"Image2", "QLabel", "Form1", {0, 0, 506, 81}, true, true},
    {"StatusBar1", "QStatusBar", "Form1", {0, 501, 506, 19}, true, true},
    {"Button1", "QPushButton", "Form1", {415, 471, 75, 25}, true, true},
    {"Edit_SoftVer", "QLineEdit", "Form1", {27, 471, 121, 20}, false, true},
    {"Button2", "QPushButton", "Form1", {325, 471, 75, 25}, true, true},
    {"PageControl1", "QTabWidget", "Form1", {0, 81, 506, 384}, true, true},
    {"Image1", "PlateBox", "GroupBox1", {112, 16, 257, 193}, true, true},
    {"Button_NextQ", "QPushButton", "GroupBox1", {194, 306, 75, 25}, true, false},
    {"RadioButton1", "QRadioButton", "GroupBox1", {93, 253, 113, 17}, true, true},
    {"RadioButton2", "QRadioButton", "GroupBox1", {212, 253, 113, 17}, true, true},
    {"RadioButton3", "QRadioButton", "GroupBox1", {331, 253, 113, 17}, true, true},
    {"Button_result", "QPushButton", "GroupBox1", {325, 306, 75, 25}, true, false},
    {"Button_RQ", "QPushButton", "GroupBox1", {69, 306, 75, 25}, true, false},
    {"Button_LoadPic", "QPushButton", "GroupBox1", {400, 128, 75, 25}, false, true},
    {"Image3", "QLabel", "GroupBox3", {96, 32, 281, 289}, true, true},
    {"ListBox_Q", "QListWidget", "TabSheet2", {33, 16, 145, 402}, false, true},
    {"ListBox_R", "QListWidget", "TabSheet2", {201, 16, 136, 402}, false, true},
    {"Button3", "QPushButton", "Form1", {232, 471, 75, 25}, true, true},
};

TEST_F(MainWindowLayoutTest, EveryControlHasItsNameKindPlaceAndState) {
    for (const ControlCase& expected : kControls) {
        SCOPED_TRACE(expected.name);
        // Find is asked for a plain QWidget so that one loop serves every kind of control; the
        // real class is compared by name below.
        auto* control = Find<QWidget>(expected.name);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), expected.className);
        EXPECT_EQ(control->parentWidget()->objectName(), expected.parent);
        EXPECT_EQ(control->geometry(), expected.geometry);
        // isHidden tells whether the control itself was hidden. isVisible would also be false for
        // controls on a page that is not in front, such as Image3.
        EXPECT_EQ(!control->isHidden(), expected.shown);
        EXPECT_EQ(control->isEnabled(), expected.enabled);
    }
}

TEST_F(MainWindowLayoutTest, ControlsAreCreatedInTheWindowsOrder) {
    // Qt keeps children in the order they were created, and that order also decides stacking and
    // the default focus order. Only direct children with a name count, which leaves out layouts
    // and the helper widgets Qt adds by itself.
    auto namesOf = [](const QObject* parent) {
        QStringList names;
        for (const QObject* child : parent->children()) {
            if (child->isWidgetType() && !child->objectName().isEmpty()) {
                names.append(child->objectName());
            }
        }
        return names;
    };
    EXPECT_EQ(namesOf(form.get()), (QStringList{"Image2", "StatusBar1", "Button1", "Edit_SoftVer",
                                                "Button2", "PageControl1", "Button3"}));
    EXPECT_EQ(namesOf(Find<QGroupBox>("GroupBox1")),
              (QStringList{"Image1", "Button_NextQ", "RadioButton1", "RadioButton2", "RadioButton3",
                           "Button_result", "Button_RQ", "Button_LoadPic"}));
    EXPECT_EQ(namesOf(Find<QWidget>("TabSheet2")),
              (QStringList{"Label1", "ListBox_Q", "ListBox_R"}));
}

TEST_F(MainWindowLayoutTest, PagesComeInTabOrderWithTheirCaptionsAndFill) {
    auto* pages = Find<QTabWidget>("PageControl1");
    ASSERT_EQ(pages->count(), 4);
    // The pages are numbered differently from their order on the tab bar: TabSheet4 comes second
    // and TabSheet2 last.
    const char* pageNames[] = {"TabSheet1", "TabSheet4", "TabSheet3", "TabSheet2"};
    const QStringList captions = {"Quenvoria", "手机版", "色盲色弱说明", "关于"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), pageNames[i]);
        EXPECT_EQ(pages->tabText(i), captions[i]);
    }
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(Find<QGroupBox>("GroupBox3")->title(), "手机扫一扫即可.");
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), "");
    EXPECT_EQ(Find<QGroupBox>("GroupBox2")->title(), "");
    // The group box must cover its page completely, so its geometry equals the page's own
    // rectangle.
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->geometry(), Find<QWidget>("TabSheet1")->rect());
}

// Follows the keyboard focus chain from Button1 and keeps the controls of the window's order.
QStringList FocusOrder(QWidget* start, const QStringList& names) {
    QStringList order;
    QWidget* widget = start;
    do {
        QString name = widget->objectName();
        // Inside a tab widget it is the tab bar that takes the focus, so it is reported under the
        // name of the tab widget around it.
        if (qobject_cast<QTabBar*>(widget) != nullptr) {
            name = widget->parentWidget()->objectName();
        }
        // The tab widget and its tab bar can both yield the same name, and the second one is
        // dropped. Names that were not asked for, such as those of Qt's inner widgets, are
        // skipped.
        if (names.contains(name) && !order.contains(name)) {
            order.append(name);
        }
        widget = widget->nextInFocusChain();
    } while (widget != start);
    return order;
}

TEST_F(MainWindowLayoutTest, TabOrderFollowsTheWindowsOrder) {
    const QStringList order = {"Button1",       "Edit_SoftVer", "Button2",        "PageControl1",
                               "Button_NextQ",  "RadioButton1", "RadioButton2",   "RadioButton3",
                               "Button_result", "Button_RQ",    "Button_LoadPic", "Button3"};
    // The list serves both as the filter and as the expected result, so a missing control shows up
    // as a shorter list.
    EXPECT_EQ(FocusOrder(Find<QWidget>("Button1"), order), order);

    // The hidden version box is passed over.
    form->activateWindow();
    Find<QWidget>("Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("Button2"));
}

TEST_F(MainWindowLayoutTest, WindowHasAFixedSizeAndNoMaximiseButton) {
    EXPECT_EQ(form->size(), QSize(506, 520));
    // Equal minimum and maximum sizes are what keep the window from being resized.
    EXPECT_EQ(form->minimumSize(), QSize(506, 520));
    EXPECT_EQ(form->maximumSize(), QSize(506, 520));
    const Qt::WindowFlags flags = form->windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowSystemMenuHint));
}

TEST_F(MainWindowLayoutTest, WindowOpensInTheMiddleOfTheScreen) {
    const QPoint screenCentre = form->screen()->availableGeometry().center();
    // The frame is used rather than the client area, since the title bar would otherwise shift the
    // centre.
    const QPoint windowCentre = form->frameGeometry().center();
    // The distance is the sum of the horizontal and vertical differences, so two pixels allow for
    // one of rounding in each direction.
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 2)
        << windowCentre.x() << "," << windowCentre.y();
}

TEST_F(MainWindowLayoutTest, FontsAreSongStyleExceptTheStatusBars) {
    // Several names are accepted because the installed font depends on the system. QFontInfo
    // reports the family actually used, while the control's font would only repeat the one
    // requested.
    const QStringList songFamilies = {"宋体", "SimSun", "AR PL UMing CN"};
    struct FontCase {
        const char* name;
        int pixels;
    };
    for (FontCase c : {FontCase{"Form1", 12}, FontCase{"Button1", 12}, FontCase{"Button_NextQ", 12},
                       FontCase{"RadioButton1", 16}, FontCase{"RadioButton3", 16},
                       FontCase{"Label1", 16}, FontCase{"Label2", 16}}) {
        SCOPED_TRACE(c.name);
        // The form is the window itself and not one of its own children, so it is taken directly.
        // Comparing with a std::string compares the characters and not the two pointers.
        const QWidget* control =
            c.name == std::string("Form1") ? form.get() : Find<QWidget>(c.name);
        EXPECT_EQ(control->font().pixelSize(), c.pixels);
        EXPECT_TRUE(songFamilies.contains(QFontInfo(control->font()).family()))
            << QFontInfo(control->font()).family().toStdString();
    }
    const QFont barFont = Find<QStatusBar>("StatusBar1")->font();
    EXPECT_EQ(barFont.families(), QApplication::font().families());
    // A QFont holds its size either in points or in pixels and returns -1 for the other, so both
    // are compared to cover either case.
    EXPECT_EQ(barFont.pointSizeF(), QApplication::font().pointSizeF());
    EXPECT_EQ(barFont.pixelSize(), QApplication::font().pixelSize());
}

TEST_F(MainWindowLayoutTest, StatusBarHasTwoPanelsAndNoSizeGrip) {
    auto* bar = Find<QStatusBar>("StatusBar1");
    EXPECT_FALSE(bar->isSizeGripEnabled());
    auto* progress = Find<QLabel>("StatusPanel0");
    auto* count = Find<QLabel>("StatusPanel1");
    EXPECT_EQ(progress->width(), 200);
    // The first panel has a fixed width, and the second must begin to the right of it without
    // overlapping.
    EXPECT_GT(count->x(), progress->geometry().right());
    // The last panel reaches to the bar's right edge, less the bar's own frame.
    EXPECT_GE(count->geometry().right(), bar->width() - 6);
}

TEST_F(MainWindowLayoutTest, HiddenControlsHoldTheVersionAndTheBank) {
    EXPECT_EQ(Find<QLineEdit>("Edit_SoftVer")->text(), "1.0.20160127");
    // Pairs a list box with the lines it must hold. The lines are held by reference, so they are
    // not copied for the comparison.
    struct BankCase {
        const char* name;
        const std::vector<std::string>& lines;
    };
    for (const BankCase& bank : {BankCase{"ListBox_Q", BuiltInQuestionLines()},
                                 BankCase{"ListBox_R", BuiltInAnswerLines()}}) {
        SCOPED_TRACE(bank.name);
        auto* list = Find<QListWidget>(bank.name);
        // Fatal, because the loop below reads 36 items and item() returns null past the end.
        ASSERT_EQ(list->count(), 36);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(list->item(i)->text().toStdString(), bank.lines[static_cast<size_t>(i)]);
            // Each row is 12 pixels high, set on the item itself and not left to the style.
            EXPECT_EQ(list->item(i)->sizeHint().height(), 12);
        }
    }
    EXPECT_EQ(Find<QPushButton>("Button_LoadPic")->text(), "加载图片");
}

TEST_F(MainWindowLayoutTest, ButtonsCarryTheirCaptions) {
    // The caption of Button_LoadPic is missing here because that button is hidden; it is checked
    // with the other hidden controls.
    const std::pair<const char*, const char*> captions[] = {
        {"Button1", "退出"},        {"Button2", "软件更新"},       {"Button3", "在线测试"},
        {"Button_NextQ", "下一题"}, {"Button_result", "检测结果"}, {"Button_RQ", "重新答题"}};
    for (const auto& [name, caption] : captions) {
        EXPECT_EQ(Find<QPushButton>(name)->text(), caption) << name;
    }
}

TEST_F(MainWindowLayoutTest, ExplanationIsTwoIndentedParagraphsWrappedToItsWidth) {
    const QString text = ColourBlindnessExplanation();
    // The text uses carriage returns, and two in a row separate the paragraphs.
    const QStringList paragraphs = text.split("\r\r");
    ASSERT_EQ(paragraphs.size(), 2);
    for (const QString& paragraph : paragraphs) {
        // Exactly four spaces: the second check rejects a fifth.
        EXPECT_TRUE(paragraph.startsWith("    ") && !paragraph.startsWith("     "));
        EXPECT_FALSE(paragraph.contains('\r') || paragraph.contains('\n'));
    }
    // Full-width punctuation only.
    for (QChar mark : {u',', u'.', u';', u':', u'(', u')'}) {
        EXPECT_FALSE(text.contains(mark)) << "ASCII mark " << char(mark.unicode());
    }
    // Checks that each subject is mentioned without fixing the full wording of the text.
    for (const char* topic : {"遗传", "红绿色盲", "三原色", "全色盲", "红色弱", "绿色弱",
                              "蓝黄色弱", "二色视", "红色盲", "绿色盲"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    }

    // The label is fitted to its text when its page is first shown.
    ShowPage("TabSheet3");
    auto* label = Find<QLabel>("Label2");
    // The label breaks lines at line feeds, so the carriage returns of the source text are
    // expected to be converted.
    EXPECT_EQ(label->text(), QString(text).replace('\r', '\n'));
    EXPECT_EQ(label->pos(), QPoint(23, 16));
    // 448 pixels hold 28 characters of 16 pixels each. A label that wraps properly is therefore
    // wider than 448 - 16 = 432 but no wider than 448.
    EXPECT_LE(label->width(), 448);
    // Full-width characters fill each wrapped line to within one character of the width.
    EXPECT_GT(label->width(), 448 - 16);
    const int lineHeight = label->fontMetrics().lineSpacing();
    // A lower bound only, since the exact number of lines depends on the font in use. It fails if
    // the height was not fitted to the wrapped text.
    EXPECT_GE(label->height(), 10 * lineHeight);
    EXPECT_TRUE(label->wordWrap());
}

TEST_F(MainWindowLayoutTest, AboutPageShowsTheSiteHostOnOneLine) {
    ShowPage("TabSheet2");
    auto* label = Find<QLabel>("Label1");
    EXPECT_EQ(label->text(), SiteHostName(SiteBaseAddress()));
    EXPECT_EQ(label->pos(), QPoint(184, 152));
    // The width equals that of the text on a single line and the height that of one line, so the
    // label neither wraps nor leaves spare room.
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_EQ(label->height(), label->fontMetrics().height());
}

TEST_F(MainWindowLayoutTest, BannerAndQrCodeAreDrawnAtNaturalSizeWhenBuiltIn) {
    struct PictureCase {
        const char* name;
        const char* resource;
        QSize size;
    };
    // The QR code is decoded when its page is first shown.
    ShowPage("TabSheet4");
    // Counts the pictures that were really compared, so that a build without either is reported as
    // skipped and not as passed. With one of the two present, the test still counts.
    int checked = 0;
    for (PictureCase c : {PictureCase{"Image2", ResourcePaths::Banner, {506, 81}},
                          PictureCase{"Image3", ResourcePaths::QrCode, {280, 280}}}) {
        if (!QFile::exists(c.resource)) {
            continue;
        }
        ++checked;
        auto* picture = Find<QLabel>(c.name);
        EXPECT_EQ(picture->pixmap().size(), c.size) << c.name;
        // With scaling off and top left alignment, a picture is drawn pixel for pixel. The QR code
        // is 280 x 280 in a label of 281 x 289, so the alignment decides where the spare pixels
        // go.
        EXPECT_FALSE(picture->hasScaledContents());
        EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
    if (checked == 0) {
        GTEST_SKIP() << "the banner and the QR code are not built in yet";
    }
}

// Returns the name a screen reader would be given. An object without an accessible interface gives
// an empty string, which the checks below treat like a missing name.
QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(MainWindowLayoutTest, ControlsAPersonUsesHaveAccessibleNames) {
    EXPECT_EQ(AccessibleName(Find<QWidget>("Image1")), "色盲检测图");
    // The box's name stays fixed, but its description follows the plate number, so a plate other
    // than the first is loaded.
    form->LoadPlate(7);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QWidget>("Image1"))
                  ->text(QAccessible::Description),
              "第7张检测图");
    // An option is announced by its caption, which is the first answer of question 1.
    EXPECT_EQ(AccessibleName(Find<QWidget>("RadioButton1")), "22");
    for (const char* name : {"RadioButton2", "RadioButton3", "Button_NextQ", "Button_result",
                             "Button_RQ", "Button1", "Button2", "Button3", "PageControl1"}) {
        EXPECT_FALSE(AccessibleName(Find<QWidget>(name)).isEmpty()) << name;
    }
    QAccessibleInterface* tabs =
        QAccessible::queryAccessibleInterface(Find<QTabWidget>("PageControl1")->tabBar());
    ASSERT_NE(tabs, nullptr);
    QStringList tabNames;
    for (int i = 0; i < tabs->childCount(); ++i) {
        // Qt's accessible tab bar can list its scroll buttons as children besides the tabs, so the
        // children are filtered by role.
        if (tabs->child(i)->role() == QAccessible::PageTab) {
            tabNames.append(tabs->child(i)->text(QAccessible::Name));
        }
    }
    EXPECT_EQ(tabNames, (QStringList{"Quenvoria", "手机版", "色盲色弱说明", "关于"}));
}

}  // namespace
