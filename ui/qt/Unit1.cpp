#include "Unit1.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>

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

// Connects `signal` of `sender` to `handler` of `form`, run through the error guard.
template <typename Sender, typename Signal>
void Bind(Sender* sender, Signal signal, TForm1* form, void (TForm1::*handler)()) {
    QObject::connect(sender, signal, form,
                     [form, handler] { RunHandler([&] { (form->*handler)(); }); });
}

}  // namespace

TForm1::TForm1(QWidget* parent) : TForm1(ResourcePaths::PlateRoot, parent) {}

TForm1::TForm1(const QString& plateRoot, QWidget* parent)
    : QWidget(parent, WindowFlags), plates_(plateRoot) {
    setObjectName(form::WindowName);
    setFont(SongFont(form::WindowFontPixels));
    setFixedSize(form::ClientWidth, form::ClientHeight);
    controls_ = BuildMainWindowControls(*this);
    bank_ = std::make_unique<ListBoxBankLines>(*controls_.ListBox_Q, *controls_.ListBox_R);
    requests_ = std::make_unique<WindowRequests>(controls_);
    flow_ = std::make_unique<TestFlow>(*bank_, *requests_);
    ConnectHandlers();
    PlaceOnScreen();
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() = default;

void TForm1::ConnectHandlers() {
    const MainWindowControls& c = controls_;
    // An option runs its handler when it becomes selected, by mouse or keyboard; unselecting
    // (toggled to false) is no choice.
    auto onSelected = [this](QRadioButton* option, void (TForm1::*handler)()) {
        connect(option, &QRadioButton::toggled, this, [this, handler](bool selected) {
            if (selected) {
                RunHandler([&] { (this->*handler)(); });
            }
        });
    };
    onSelected(c.RadioButton1, &TForm1::RadioButton1Click);
    onSelected(c.RadioButton2, &TForm1::RadioButton2Click);
    onSelected(c.RadioButton3, &TForm1::RadioButton3Click);
    Bind(c.Button_NextQ, &QPushButton::clicked, this, &TForm1::Button_NextQClick);
    Bind(c.Button_RQ, &QPushButton::clicked, this, &TForm1::Button_RQClick);
    Bind(c.Button_result, &QPushButton::clicked, this, &TForm1::Button_resultClick);
    Bind(c.Button_LoadPic, &QPushButton::clicked, this, &TForm1::Button_LoadPicClick);
    Bind(c.Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    Bind(c.Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    Bind(c.Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
}

void TForm1::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) {
        return;
    }
    QRect placed = frameGeometry();
    placed.moveCenter(screen->availableGeometry().center());
    move(placed.topLeft());
}

void TForm1::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The frame's size is known only once the window is shown; centre the whole window then.
    if (!placedWithFrame_) {
        placedWithFrame_ = true;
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
