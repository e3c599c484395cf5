/*
 * Builds the main window's controls as children of the form, at fixed pixel positions, and returns
 * their pointers in one struct. BuildMainWindowControls passes that struct from step to step:
 * banner, status bar, bottom buttons and hidden edit, and the page control, whose pages the
 * PagesLayout functions fill in. The tab order comes last because it reads pointers that the
 * earlier steps have set.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <iterator>

#include "MainWindowControls.h"
#include "PagesLayout.h"
#include "PlateBox.h"
#include "ResourcePaths.h"

namespace {

// Page tabs look like a row of push buttons rather than folder tabs.
constexpr const char* kButtonTabsStyle =
    "QTabBar::tab { border: 1px solid palette(dark); border-radius: 2px;"
    " background: palette(button); padding: 3px 8px; margin: 2px 1px; }"
    "QTabBar::tab:selected { background: palette(midlight); border-color: palette(shadow); }";

QPushButton* AddBottomButton(QWidget& form, const char* name, const QString& caption, int left) {
    auto* button = new QPushButton(caption, &form);
    button->setObjectName(name);
    // The bottom row spans y 471 to 496, between the page control's end at 465 and the status bar
    // at 501. With a width of 75, the lefts 232, 325 and 415 leave gaps of 18 and 15 pixels.
    button->setGeometry(left, 471, 75, 25);
    return button;
}

QLabel* AddPanel(QStatusBar& bar, const char* name, int stretch) {
    auto* panel = new QLabel(&bar);
    panel->setObjectName(name);
    bar.addWidget(panel, stretch);
    return panel;
}

void BuildBanner(QWidget& form, MainWindowControls& c) {
    c.Image2 = new QLabel(&form);
    c.Image2->setObjectName("Image2");
    c.Image2->setGeometry(0, 0, 506, 81);
    c.Image2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c.Image2->setPixmap(QPixmap(ResourcePaths::Banner));
}

void BuildStatusBar(QWidget& form, MainWindowControls& c) {
    c.StatusBar1 = new QStatusBar(&form);
    c.StatusBar1->setObjectName("StatusBar1");
    c.StatusBar1->setGeometry(0, 501, 506, 19);
    c.StatusBar1->setSizeGripEnabled(false);
    // The status bar keeps the system's font, not the window's Song font: every property is
    // marked as set, so nothing is inherited from the window.
    QFont systemFont = QApplication::font(c.StatusBar1);
    systemFont.setResolveMask(QFont::AllPropertiesResolved);
    c.StatusBar1->setFont(systemFont);
    // Stretch 0 and the fixed width hold this panel at 200 pixels, while the count panel's stretch
    // of 1 gives it the remaining width.
    c.ProgressPanel = AddPanel(*c.StatusBar1, "StatusPanel0", 0);
    c.ProgressPanel->setFixedWidth(200);
    c.CountPanel = AddPanel(*c.StatusBar1, "StatusPanel1", 1);
}

void BuildPageControl(QWidget& form, MainWindowControls& c) {
    c.PageControl1 = new QTabWidget(&form);
    c.PageControl1->setObjectName("PageControl1");
    // Starts directly under the 81-pixel banner and ends at 81 + 384 = 465.
    c.PageControl1->setGeometry(0, 81, 506, 384);
    c.PageControl1->tabBar()->setStyleSheet(kButtonTabsStyle);
    c.PageControl1->setAccessibleName(QStringLiteral("页面"));
    BuildTestPage(*c.PageControl1, c);
    BuildMobilePage(*c.PageControl1, c);
    BuildExplanationPage(*c.PageControl1, c);
    BuildAboutPage(*c.PageControl1, c);
    // Pages are numbered in the order they are added, so index 0 is the test page.
    c.PageControl1->setCurrentIndex(0);
}

void SetTabOrder(const MainWindowControls& c) {
    QWidget* const order[] = {c.Button1,       c.Edit_SoftVer, c.Button2,        c.PageControl1,
                              c.Button_NextQ,  c.RadioButton1, c.RadioButton2,   c.RadioButton3,
                              c.Button_result, c.Button_RQ,    c.Button_LoadPic, c.Button3};
    // Twelve entries give eleven links. The pairs must run front to back, since each call places
    // its second widget right after its first in the focus chain.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        QWidget::setTabOrder(order[i], order[i + 1]);
    }
}

}  // namespace

MainWindowControls BuildMainWindowControls(QWidget& form) {
    MainWindowControls c;
    BuildBanner(form, c);
    BuildStatusBar(form, c);
    c.Button1 = AddBottomButton(form, "Button1", "退出", 415);
    c.Edit_SoftVer = new QLineEdit("1.0.20160127", &form);
    c.Edit_SoftVer->setObjectName("Edit_SoftVer");
    c.Edit_SoftVer->setGeometry(27, 471, 121, 20);
    // Hidden explicitly, so showing the form does not reveal it. It keeps its place in the tab
    // order, where keyboard focus passes over invisible widgets.
    c.Edit_SoftVer->setVisible(false);
    c.Button2 = AddBottomButton(form, "Button2", "软件更新", 325);
    BuildPageControl(form, c);
    c.Button3 = AddBottomButton(form, "Button3", "在线测试", 232);
    SetTabOrder(c);
    return c;
}
