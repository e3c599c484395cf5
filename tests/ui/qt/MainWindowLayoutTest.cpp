#include <QAccessible>
#include <QApplication>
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

#include "BuildInfo.h"
#include "BuiltInBank.h"
#include "ExpectedTexts.h"
#include "FormDefinition.h"
#include "MainWindowCases.h"
#include "Plates.h"
#include "ResourcePaths.h"
#include "WebAddresses.h"
#include "WindowFixture.h"

namespace {

namespace cases = window_cases;
using MainWindowLayoutTest = WindowFixture;

// The Qt class that stands for each kind of control of the window's definition.
const char* QtClassOf(form::ControlKind kind) {
    switch (kind) {
        case form::ControlKind::Picture:
            return "QLabel";
        case form::ControlKind::StatusBar:
            return "QStatusBar";
        case form::ControlKind::PushButton:
            return "QPushButton";
        case form::ControlKind::Edit:
            return "QLineEdit";
        case form::ControlKind::PageControl:
            return "QTabWidget";
        case form::ControlKind::Page:
            return "QWidget";
        case form::ControlKind::GroupBox:
            return "QGroupBox";
        case form::ControlKind::PlateBox:
            return "PlateView";
        case form::ControlKind::RadioButton:
            return "QRadioButton";
        case form::ControlKind::Label:
            return "QLabel";
        case form::ControlKind::ListBox:
            return "QListWidget";
    }
    return "";
}

// The parent a control of `parentName` really sits in: a page's widget sits in the page
// control's stack of pages.
QString ParentNameOf(const QWidget& control) {
    const QWidget* parent = control.parentWidget();
    if (qobject_cast<const QTabWidget*>(parent->parentWidget()) != nullptr) {
        parent = parent->parentWidget();
    }
    return parent->objectName();
}

TEST_F(MainWindowLayoutTest, EveryControlOfTheDefinitionIsBuiltAsDefined) {
    for (const form::Control& expected : form::Controls()) {
        SCOPED_TRACE(expected.Name);
        auto* control = Find<QWidget>(expected.Name);
        ASSERT_NE(control, nullptr);
        EXPECT_STREQ(control->metaObject()->className(), QtClassOf(expected.Kind));
        EXPECT_EQ(ParentNameOf(*control), expected.Parent);
        if (expected.Docking != form::Dock::Fill) {
            const form::Bounds& b = expected.Place;
            const QRect defined(b.Left, b.Top, b.Width, b.Height);
            // Labels fit themselves to their text when first shown; they start where defined.
            if (expected.Kind == form::ControlKind::Label) {
                EXPECT_EQ(control->pos(), defined.topLeft());
            } else {
                EXPECT_EQ(control->geometry(), defined);
            }
        }
        // Only the page on show is visible; the page control hides the others.
        if (expected.Kind != form::ControlKind::Page) {
            EXPECT_EQ(!control->isHidden(), expected.Visible);
        }
        EXPECT_EQ(control->isEnabled(), expected.Enabled);
        // The plate box's description names the plate on show.
        if (expected.Kind != form::ControlKind::PlateBox) {
            EXPECT_EQ(control->accessibleDescription(),
                      QString::fromUtf8(expected.AccessibleDescription));
        }
        if (auto* button = qobject_cast<QPushButton*>(control)) {
            EXPECT_EQ(button->text(), QString::fromUtf8(expected.Caption));
        }
        if (auto* box = qobject_cast<QGroupBox*>(control)) {
            EXPECT_EQ(box->title(), QString::fromUtf8(expected.Caption));
        }
    }
}

TEST_F(MainWindowLayoutTest, ControlsAreCreatedInTheWindowsOrder) {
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
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName(), cases::Pages[i].Name);
        EXPECT_EQ(pages->tabText(i), cases::Pages[i].Caption);
    }
    EXPECT_EQ(pages->currentIndex(), 0);
    EXPECT_EQ(Find<QGroupBox>("GroupBox3")->title(), "手机扫一扫即可.");
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), "");
    EXPECT_EQ(Find<QGroupBox>("GroupBox2")->title(), "");
    EXPECT_EQ(Find<QGroupBox>("GroupBox1")->geometry(), Find<QWidget>("TabSheet1")->rect());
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

TEST_F(MainWindowLayoutTest, TabOrderFollowsTheWindowsOrder) {
    QStringList order;
    for (const char* name : cases::TabOrder) order.append(name);
    EXPECT_EQ(FocusOrder(Find<QWidget>("Button1"), order), order);

    // The hidden version box is passed over.
    form->activateWindow();
    Find<QWidget>("Button1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Find<QWidget>("Button2"));
}

TEST_F(MainWindowLayoutTest, WindowHasAFixedSizeAndNoMaximiseButton) {
    EXPECT_EQ(form->size(), QSize(506, 520));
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
    const QPoint windowCentre = form->frameGeometry().center();
    EXPECT_LE((screenCentre - windowCentre).manhattanLength(), 2)
        << windowCentre.x() << "," << windowCentre.y();
}

// Under the window's style sheet too, which replaces the font of every widget a rule of it
// names unless the widget has a font of its own.
// Under the window's style sheet too, which replaces the font of every widget a rule of it
// names unless the widget has a font of its own.
TEST_F(MainWindowLayoutTest, FontsAreSongStyleExceptTheStatusBars) {
    const QStringList songFamilies = {"宋体", "SimSun", "AR PL UMing CN"};
    ASSERT_FALSE(qApp->styleSheet().isEmpty());
    for (const cases::FontCase& c : cases::Fonts) {
        SCOPED_TRACE(c.Name);
        const QWidget* control =
            c.Name == std::string("Form1") ? form.get() : Find<QWidget>(c.Name);
        EXPECT_EQ(control->font().pixelSize(), c.Pixels);
        EXPECT_TRUE(songFamilies.contains(QFontInfo(control->font()).family()))
            << QFontInfo(control->font()).family().toStdString();
    }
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

TEST_F(MainWindowLayoutTest, StatusBarHasTwoPanelsAndNoSizeGrip) {
    auto* bar = Find<QStatusBar>("StatusBar1");
    EXPECT_FALSE(bar->isSizeGripEnabled());
    auto* progress = Find<QLabel>("StatusPanel0");
    auto* count = Find<QLabel>("StatusPanel1");
    EXPECT_EQ(progress->width(), 200);
    EXPECT_GT(count->x(), progress->geometry().right());
    // The last panel reaches to the bar's right edge, less the bar's own frame.
    EXPECT_GE(count->geometry().right(), bar->width() - 6);
}

TEST_F(MainWindowLayoutTest, HiddenControlsHoldTheVersionAndTheBank) {
    EXPECT_EQ(Find<QLineEdit>("Edit_SoftVer")->text(), "1.0.20160127");
    struct BankCase {
        const char* name;
        const std::vector<std::string>& lines;
    };
    for (const BankCase& bank : {BankCase{"ListBox_Q", BuiltInQuestionLines()},
                                 BankCase{"ListBox_R", BuiltInAnswerLines()}}) {
        SCOPED_TRACE(bank.name);
        auto* list = Find<QListWidget>(bank.name);
        ASSERT_EQ(list->count(), 36);
        for (int i = 0; i < 36; ++i) {
            EXPECT_EQ(list->item(i)->text().toStdString(), bank.lines[static_cast<size_t>(i)]);
            EXPECT_EQ(list->item(i)->sizeHint().height(), 12);
        }
    }
    EXPECT_EQ(Find<QPushButton>("Button_LoadPic")->text(), "加载图片");
}

TEST_F(MainWindowLayoutTest, ButtonsCarryTheirCaptions) {
    for (const cases::CaptionCase& c : cases::ButtonCaptions) {
        EXPECT_EQ(Find<QPushButton>(c.Name)->text(), c.Caption) << c.Name;
    }
}

TEST_F(MainWindowLayoutTest, ExplanationIsTwoIndentedParagraphsWrappedToItsWidth) {
    const QString text = QString::fromStdString(form::ColourBlindnessExplanation());
    const QStringList paragraphs = text.split("\r\r");
    ASSERT_EQ(paragraphs.size(), 2);
    for (const QString& paragraph : paragraphs) {
        EXPECT_TRUE(paragraph.startsWith("    ") && !paragraph.startsWith("     "));
        EXPECT_FALSE(paragraph.contains('\r') || paragraph.contains('\n'));
    }
    // Full-width punctuation only.
    for (QChar mark : {u',', u'.', u';', u':', u'(', u')'}) {
        EXPECT_FALSE(text.contains(mark)) << "ASCII mark " << char(mark.unicode());
    }
    for (const char* topic : {"遗传", "红绿色盲", "三原色", "全色盲", "红色弱", "绿色弱",
                              "蓝黄色弱", "二色视", "红色盲", "绿色盲"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(topic))) << topic;
    }

    // The label is fitted to its text when its page is first shown.
    ShowPage("TabSheet3");
    auto* label = Find<QLabel>("Label2");
    EXPECT_EQ(label->text(), QString(text).replace('\r', '\n'));
    EXPECT_EQ(label->pos(), QPoint(23, 16));
    EXPECT_LE(label->width(), 448);
    // Full-width characters fill each wrapped line to within one character of the width.
    EXPECT_GT(label->width(), 448 - 16);
    const int lineHeight = label->fontMetrics().lineSpacing();
    EXPECT_GE(label->height(), 10 * lineHeight);
    EXPECT_TRUE(label->wordWrap());
}

TEST_F(MainWindowLayoutTest, AboutPageShowsTheSiteHostOnOneLine) {
    ShowPage("TabSheet2");
    auto* label = Find<QLabel>("Label1");
    EXPECT_EQ(label->text().toStdString(), form::SiteHostName(BuildInfo::SiteBaseAddress));
    EXPECT_EQ(label->pos(), QPoint(184, 152));
    EXPECT_EQ(label->width(), label->fontMetrics().horizontalAdvance(label->text()));
    EXPECT_EQ(label->height(), label->fontMetrics().height());
}

TEST_F(MainWindowLayoutTest, BannerAndQrCodeAreDrawnAtNaturalSize) {
    struct PictureCase {
        const char* name;
        const char* resource;
        QSize size;
    };
    // The QR code is decoded when its page is first shown.
    ShowPage("TabSheet4");
    for (PictureCase c : {PictureCase{"Image2", ResourcePaths::Banner, {506, 81}},
                          PictureCase{"Image3", ResourcePaths::QrCode, {280, 280}}}) {
        ASSERT_TRUE(QFile::exists(c.resource)) << c.resource;
        auto* picture = Find<QLabel>(c.name);
        EXPECT_EQ(picture->pixmap().size(), c.size) << c.name;
        EXPECT_FALSE(picture->hasScaledContents());
        EXPECT_EQ(picture->alignment(), Qt::AlignLeft | Qt::AlignTop);
    }
}

QString AccessibleName(QObject* object) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible != nullptr ? accessible->text(QAccessible::Name) : QString();
}

TEST_F(MainWindowLayoutTest, ControlsAPersonUsesHaveAccessibleNames) {
    EXPECT_EQ(AccessibleName(Find<QWidget>("Image1")), "色盲检测图");
    form->LoadPlate(7);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(Find<QWidget>("Image1"))
                  ->text(QAccessible::Description),
              "第7张检测图");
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
        if (tabs->child(i)->role() == QAccessible::PageTab) {
            tabNames.append(tabs->child(i)->text(QAccessible::Name));
        }
    }
    QStringList captions;
    for (const cases::PageCase& page : cases::Pages) captions.append(page.Caption);
    EXPECT_EQ(tabNames, captions);
}

}  // namespace
