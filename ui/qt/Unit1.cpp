#include "Unit1.h"

#include <QApplication>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <algorithm>

#include "BuildInfo.h"
#include "FormDefinition.h"
#include "QtBoundary.h"
#include "ResourcePaths.h"
#include "WebAddresses.h"

namespace {

// Title bar with system menu, minimise and close; no maximise, and a fixed size.
constexpr Qt::WindowFlags WindowFlags = Qt::Window | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                        Qt::WindowCloseButtonHint;

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(ResourcePaths::PlateRoot, parent) {}

TForm1::TForm1(const QString& plateRoot, QWidget* parent)
    : QWidget(parent, WindowFlags), plates_(plateRoot) {
    setObjectName(form::WindowName);
    setFont(SongFont(form::WindowFontPixels));
    setFixedSize(form::ClientWidth, form::ClientHeight);
    setWindowIcon(QIcon(ResourcePaths::Icon));
    controls_ = BuildMainWindowControls(*this);
    bank_ = std::make_unique<ListBoxBankLines>(*controls_.ListBox_Q, *controls_.ListBox_R);
    requests_ = std::make_unique<WindowRequests>(controls_);
    flow_ = std::make_unique<TestFlow>(*bank_, *requests_);
    keyboard_ = std::make_unique<WindowKeyboard>(controls_);
    ConnectHandlers();
    PlaceOnScreen();
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::RunWindowHandler(void (TForm1::*handler)()) {
    QWidget* focused = QApplication::focusWidget();
    RunHandler([&] { (this->*handler)(); });
    keyboard_->KeepFocusInPlace(focused);
}

void TForm1::ConnectHandlers() {
    const MainWindowControls& c = controls_;
    // An option runs its handler when it becomes selected, by mouse or keyboard; unselecting
    // (toggled to false) is no choice.
    auto onSelected = [this](QRadioButton* option, void (TForm1::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected) RunWindowHandler(handler);
        });
    };
    auto onClick = [this](QPushButton* button, void (TForm1::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { RunWindowHandler(handler); });
    };
    onSelected(c.RadioButton1, &TForm1::RadioButton1Click);
    onSelected(c.RadioButton2, &TForm1::RadioButton2Click);
    onSelected(c.RadioButton3, &TForm1::RadioButton3Click);
    onClick(c.Button_NextQ, &TForm1::Button_NextQClick);
    onClick(c.Button_RQ, &TForm1::Button_RQClick);
    onClick(c.Button_result, &TForm1::Button_resultClick);
    onClick(c.Button_LoadPic, &TForm1::Button_LoadPicClick);
    onClick(c.Button1, &TForm1::Button1Click);
    onClick(c.Button2, &TForm1::Button2Click);
    onClick(c.Button3, &TForm1::Button3Click);
}

void TForm1::PlaceOnScreen() {
    const QScreen* screen = QApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QRect placed = frameGeometry();
    placed.moveCenter(area.center());
    // A frame larger than the screen (at a large scale factor) keeps its title bar on screen.
    placed.moveTop(std::max(placed.top(), area.top()));
    placed.moveLeft(std::max(placed.left(), area.left()));
    move(placed.topLeft());
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!shown_) {
        shown_ = true;
        PlaceOnScreen();
    }
}

void TForm1::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // A window manager frames the window only after it is shown; once the frame's size is
    // known, the whole frame is centred, once.
    if (shown_ && !centredWithFrame_ && frameGeometry().size() != size()) {
        centredWithFrame_ = true;
        PlaceOnScreen();
    }
}

void TForm1::LoadPlate(int plateNumber) {
    controls_.Image1->SetPicture(plates_.Load(plateNumber));
    // Tells a screen reader which plate is on show.
    controls_.Image1->setAccessibleDescription("第" + QString::number(plateNumber) + "张检测图");
}

void TForm1::FormCreate() {
    appId_ = QString::fromUtf8(BuildInfo::ApplicationId);
    appTitle_ = QString::fromUtf8(BuildInfo::ApplicationTitle);
    setWindowTitle(ToQString(
        form::WindowCaption(ToStdString(appTitle_), ToStdString(controls_.Edit_SoftVer->text()))));
    controls_.PageControl1->setTabText(controls_.PageControl1->indexOf(controls_.TabSheet1),
                                       appTitle_);
    flow_->StartTest();
}

void TForm1::RadioButton1Click() {
    flow_->ChooseOption(1);
}
void TForm1::RadioButton2Click() {
    flow_->ChooseOption(2);
}
void TForm1::RadioButton3Click() {
    flow_->ChooseOption(3);
}
void TForm1::Button_NextQClick() {
    flow_->AdvanceQuestion();
}
void TForm1::Button_RQClick() {
    flow_->RestartTest();
}
void TForm1::Button_resultClick() {
    flow_->ShowResult();
}
void TForm1::Button_LoadPicClick() {
    LoadPlate(requests_->RequestedPlate());
}
void TForm1::Button1Click() {
    close();
}

void TForm1::Button2Click() {
    CurrentDesktop().OpenAddress(
        ToQString(form::UpdateAddress(BuildInfo::SiteBaseAddress, ToStdString(appId_),
                                      ToStdString(controls_.Edit_SoftVer->text()))));
}

void TForm1::Button3Click() {
    CurrentDesktop().OpenAddress(ToQString(form::OnlineTestAddress(BuildInfo::SiteBaseAddress)));
}
