/*
 * Fills the tab widget's pages with controls and records their pointers in the shared struct. Each
 * Build function appends its page first, then places controls on the page itself or on a group box
 * filling it, so the order of the Build calls decides the tab indices. Qt parents own what is
 * created here; the struct only points to it. The picture is decoded at its first show, while the
 * bank lines are loaded into hidden lists at once.
 */
#include "PagesLayout.h"

#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "BuiltInBank.h"
#include "ExplanationText.h"
#include "FirstShow.h"
#include "PlateBox.h"
#include "ResourcePaths.h"
#include "TextConversion.h"
#include "WebLinks.h"
#include "WindowFonts.h"
#include "WrappedLabel.h"

namespace {

// Control must be constructible from a parent pointer alone. The parent owns the result, and the
// geometry is in the parent's coordinates.
template <typename Control>
Control* Create(QWidget* parent, const char* name, QRect geometry) {
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(geometry);
    return control;
}

QWidget* AddPage(QTabWidget& pages, const char* name, const QString& caption) {
    auto* page = new QWidget(&pages);
    page->setObjectName(name);
    pages.addTab(page, caption);
    return page;
}

// A group box that fills its page, whatever size the page control gives the page.
QGroupBox* AddFillingGroupBox(QWidget* page, const char* name, const QString& caption) {
    // Constructing the layout with the page installs it there; the zero margins let the box reach
    // the page's edges.
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* box = new QGroupBox(caption, page);
    box->setObjectName(name);
    layout->addWidget(box);
    return box;
}

QPushButton* AddButton(QWidget* parent, const char* name, const QString& caption, QRect geometry) {
    auto* button = Create<QPushButton>(parent, name, geometry);
    button->setText(caption);
    return button;
}

// Radio buttons sharing a parent exclude one another by default, so options of one question must
// be given the same parent. At width 113, lefts of 93, 212 and 331 leave 6 pixels between
// neighbours (93 + 113 = 206).
QRadioButton* AddOption(QWidget* parent, const char* name, int left, const QString& description) {
    auto* option = Create<QRadioButton>(parent, name, QRect(left, 253, 113, 17));
    option->setFont(SongFont(kLargeFontPixels));
    option->setAccessibleDescription(description);
    return option;
}

// The picture is decoded when the label is first shown: it sits on a page that is not on
// show when the window opens.
QLabel* AddPictureDecodedWhenShown(QWidget* parent, const char* name, QRect geometry,
                                   const char* resource) {
    auto* picture = Create<QLabel>(parent, name, geometry);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The lambda keeps the bare resource pointer, so that string must stay valid until the first
    // show. The label pointer cannot dangle, because the watcher holding the lambda is the label's
    // own child.
    RunOnFirstShow(*picture, [picture, resource] { picture->setPixmap(QPixmap(resource)); });
    return picture;
}

QLabel* AddWrappedLabel(QWidget* parent, const char* name, QRect geometry, const QString& text) {
    auto* label = Create<QLabel>(parent, name, geometry);
    label->setFont(SongFont(kLargeFontPixels));
    // Plain text keeps the leading spaces and line breaks, which rich text would collapse, and
    // stops Qt from guessing the format from the content.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    FitLabelToWrappedTextWhenShown(*label, geometry.width());
    return label;
}

QListWidget* AddBankList(QWidget* parent, const char* name, QRect geometry,
                         const std::vector<std::string>& lines) {
    auto* list = Create<QListWidget>(parent, name, geometry);
    for (const std::string& line : lines) {
        // Constructing the item with the list appends it and gives the list ownership. Rows
        // therefore match the positions in `lines`, which ListBoxBankLines relies on when it reads
        // by index.
        auto* item = new QListWidgetItem(ToQString(line), list);
        item->setSizeHint(QSize(geometry.width(), 12));
    }
    // Hiding affects display only; the rows can still be read.
    list->setVisible(false);
    return list;
}

}  // namespace

void BuildTestPage(QTabWidget& pages, MainWindowControls& c) {
    // The caption is the display name, given when the window is created.
    c.TabSheet1 = AddPage(pages, "TabSheet1", QString());
    c.GroupBox1 = AddFillingGroupBox(c.TabSheet1, "GroupBox1", QString());
    c.Image1 = Create<PlateBox>(c.GroupBox1, "Image1", QRect(112, 16, 257, 193));
    c.Image1->setAccessibleName(QStringLiteral("色盲检测图"));
    c.Button_NextQ = AddButton(c.GroupBox1, "Button_NextQ", "下一题", QRect(194, 306, 75, 25));
    // A disabled button ignores the user's clicks, but RaiseClick emits its signal regardless of
    // this state.
    c.Button_NextQ->setEnabled(false);
    c.RadioButton1 = AddOption(c.GroupBox1, "RadioButton1", 93, QStringLiteral("第一个选项"));
    c.RadioButton2 = AddOption(c.GroupBox1, "RadioButton2", 212, QStringLiteral("第二个选项"));
    c.RadioButton3 = AddOption(c.GroupBox1, "RadioButton3", 331, QStringLiteral("第三个选项"));
    c.Button_result = AddButton(c.GroupBox1, "Button_result", "检测结果", QRect(325, 306, 75, 25));
    c.Button_result->setEnabled(false);
    c.Button_RQ = AddButton(c.GroupBox1, "Button_RQ", "重新答题", QRect(69, 306, 75, 25));
    c.Button_RQ->setEnabled(false);
    c.Button_LoadPic =
        AddButton(c.GroupBox1, "Button_LoadPic", "加载图片", QRect(400, 128, 75, 25));
    // Out of the user's reach, though RaiseClick can still run its handlers.
    c.Button_LoadPic->setVisible(false);
}

void BuildMobilePage(QTabWidget& pages, MainWindowControls& c) {
    c.TabSheet4 = AddPage(pages, "TabSheet4", "手机版");
    c.GroupBox3 = AddFillingGroupBox(c.TabSheet4, "GroupBox3", "手机扫一扫即可.");
    c.Image3 = AddPictureDecodedWhenShown(c.GroupBox3, "Image3", QRect(96, 32, 281, 289),
                                          ResourcePaths::QrCode);
    c.Image3->setAccessibleName(QStringLiteral("手机版二维码"));
}

void BuildExplanationPage(QTabWidget& pages, MainWindowControls& c) {
    c.TabSheet3 = AddPage(pages, "TabSheet3", "色盲色弱说明");
    c.GroupBox2 = AddFillingGroupBox(c.TabSheet3, "GroupBox2", QString());
    c.Label2 = AddWrappedLabel(c.GroupBox2, "Label2", QRect(23, 16, 448, 160),
                               DisplayedText(ColourBlindnessExplanation()));
}

void BuildAboutPage(QTabWidget& pages, MainWindowControls& c) {
    c.TabSheet2 = AddPage(pages, "TabSheet2", "关于");
    c.Label1 = AddWrappedLabel(c.TabSheet2, "Label1", QRect(184, 152, 112, 16),
                               SiteHostName(SiteBaseAddress()));
    c.ListBox_Q =
        AddBankList(c.TabSheet2, "ListBox_Q", QRect(33, 16, 145, 402), BuiltInQuestionLines());
    // This list spans x 201 to 337 and overlaps Label1, which starts out at 184 to 296. Being
    // created later, it is stacked on top, so making it visible would cover part of the label.
    c.ListBox_R =
        AddBankList(c.TabSheet2, "ListBox_R", QRect(201, 16, 136, 402), BuiltInAnswerLines());
}
