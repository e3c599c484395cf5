#include "Unit1.h"

#include <commctrl.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "BuildInfo.h"
#include "Desktop.h"
#include "FormDefinition.h"
#include "HandlerGuard.h"
#include "PageControl.h"
#include "PictureResources.h"
#include "TextEncoding.h"
#include "WebAddresses.h"
#include "WindowClass.h"
#include "WindowColours.h"
#include "WindowText.h"

namespace {

// Title bar with system menu, minimise and close; no maximise, and a fixed border.
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

HWND CreateFormWindow(HINSTANCE instance, TForm1* form, WNDPROC procedure) {
    const std::wstring className = Widen(form::WindowClassName);
    EnsureWindowClass(instance, className.c_str(), procedure, LoadIconW(instance, L"MAINICON"));
    RECT frame{0, 0, form::ClientWidth, form::ClientHeight};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    return CreateWindowExW(0, className.c_str(), L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                           frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                           instance, form);
}

// The form's own window, owned by the program for its whole run.
std::unique_ptr<TForm1> Form1;

}  // namespace

TForm1::TForm1(HINSTANCE instance, PlateSource plates)
    : plates_(plates ? std::move(plates) : PlateSource(&::LoadPlate)),
      colours_(CurrentWindowColours()) {
    background_ = CreateSolidBrush(colours_.Face);
    window_ = CreateFormWindow(instance, this, Procedure);
    if (window_ == nullptr) {
        DeleteObject(background_);
        throw std::runtime_error("Cannot create the main window");
    }
    try {
        controls_ = BuildMainWindowControls(window_, fonts_);
    } catch (...) {
        // No destructor runs for a half-made form: its window goes now, without calling back.
        SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        DestroyWindow(window_);
        DeleteObject(background_);
        throw;
    }
    options_ = std::make_unique<OptionButtons>(std::array<HWND, 3>{
        Control("RadioButton1"), Control("RadioButton2"), Control("RadioButton3")});
    bank_ = std::make_unique<ListBoxBankLines>(Control("ListBox_Q"), Control("ListBox_R"));
    requests_ = std::make_unique<WindowRequests>(
        TestPageControls{*options_, Control("Button_NextQ"), Control("Button_result"),
                         Control("Button_RQ"), Control("Button_LoadPic"), Control("StatusBar1")});
    flow_ = std::make_unique<TestFlow>(*bank_, *requests_);

    RunHandler([this] { ShowDefinedPictures(controls_); });
    RunHandler([this] { FormCreate(); });
}

TForm1::~TForm1() {
    if (window_ != nullptr) DestroyWindow(window_);
    DeleteObject(background_);
}

const PictureBox& TForm1::Picture(std::string_view name) const {
    if (name == "Image1") return *controls_.Image1;
    if (name == "Image2") return *controls_.Image2;
    if (name == "Image3") return *controls_.Image3;
    throw std::out_of_range("The window has no picture " + std::string(name));
}

void TForm1::Show() {
    RECT frame;
    GetWindowRect(window_, &frame);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + ((work.right - work.left) - (frame.right - frame.left)) / 2;
    const int top = work.top + ((work.bottom - work.top) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(window_, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(window_, SW_SHOWNORMAL);
    UpdateWindow(window_);
}

void TForm1::LoadPlate(int plateNumber) {
    controls_.Image1->SetPicture(plates_(plateNumber));
}

LRESULT CALLBACK TForm1::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        auto* creating = static_cast<TForm1*>(creation->lpCreateParams);
        creating->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(creating));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (form == nullptr) return DefWindowProcW(window, message, wParam, lParam);
    // Whatever fails while a message is handled is reported like a handler's error and goes
    // no further.
    LRESULT result = 0;
    RunHandler([&] { result = form->HandleMessage(message, wParam, lParam); });
    return result;
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) OnCommand(LOWORD(wParam), HIWORD(wParam));
            // The dialog keyboard sends Enter as IDOK from no control.
            if (lParam == 0 && LOWORD(wParam) == IDOK) PressFocusedButton();
            return 0;
        case WM_NOTIFY: {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // Controls notify while the window is still being built, before they can be
            // looked up by name; their ids are known from the start.
            const auto pageControlId = static_cast<UINT_PTR>(ControlId("PageControl1"));
            if (header->idFrom == pageControlId && !controls_.Pages.empty()) {
                OnPageControl(*header);
            }
            return 0;
        }
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLORBTN:
            return OnColour(reinterpret_cast<HDC>(wParam));
        case WM_ERASEBKGND: {
            RECT client;
            GetClientRect(window_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
            return 1;
        }
        case WM_ACTIVATE:
            if (HIWORD(wParam) == 0) OnActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_DESTROY:
            // Closing the main window ends the message loop and so the program.
            PostQuitMessage(0);
            return 0;
        case WM_NCDESTROY:
            SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
            window_ = nullptr;
            break;
        default:
            break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

void TForm1::OnCommand(int id, int code) {
    const form::Control* control = ControlWithId(id);
    if (code != BN_CLICKED || control == nullptr || flow_ == nullptr) return;
    const std::string_view name = control->Name;

    // An option's handler runs when the option becomes selected, by mouse or keyboard.
    static constexpr std::pair<const char*, void (TForm1::*)()> OptionHandlers[] = {
        {"RadioButton1", &TForm1::RadioButton1Click},
        {"RadioButton2", &TForm1::RadioButton2Click},
        {"RadioButton3", &TForm1::RadioButton3Click},
    };
    for (int k = 1; k <= 3; ++k) {
        const auto& [option, handler] = OptionHandlers[k - 1];
        if (name == option) {
            if (options_->BecameSelected(k)) RunHandler([this, handler] { (this->*handler)(); });
            return;
        }
    }

    static constexpr std::pair<const char*, void (TForm1::*)()> ClickHandlers[] = {
        {"Button_NextQ", &TForm1::Button_NextQClick},
        {"Button_RQ", &TForm1::Button_RQClick},
        {"Button_result", &TForm1::Button_resultClick},
        {"Button_LoadPic", &TForm1::Button_LoadPicClick},
        {"Button1", &TForm1::Button1Click},
        {"Button2", &TForm1::Button2Click},
        {"Button3", &TForm1::Button3Click},
    };
    for (const auto& [button, handler] : ClickHandlers) {
        if (name == button) RunHandler([this, handler] { (this->*handler)(); });
    }
}

void TForm1::PressFocusedButton() const {
    // Enter presses the focused push button, as Space does; elsewhere it does nothing.
    const HWND focus = GetFocus();
    if (focus == nullptr || !IsChild(window_, focus) || !IsWindowEnabled(focus)) return;
    wchar_t className[16] = {};
    GetClassNameW(focus, className, 16);
    const LONG_PTR type = GetWindowLongPtrW(focus, GWL_STYLE) & BS_TYPEMASK;
    if (lstrcmpiW(className, L"Button") == 0 &&
        (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON)) {
        SendMessageW(focus, BM_CLICK, 0, 0);
    }
}

void TForm1::OnPageControl(const NMHDR& notification) {
    if (notification.code == TCN_SELCHANGE) {
        ShowSelectedPage(notification.hwndFrom, controls_.Pages);
    } else if (notification.code == TCN_KEYDOWN &&
               reinterpret_cast<const NMTCKEYDOWN&>(notification).wVKey == VK_SPACE) {
        SelectFocusedTab(notification.hwndFrom, controls_.Pages);
    }
}

LRESULT TForm1::OnColour(HDC dc) {
    SetTextColor(dc, colours_.Text);
    SetBkColor(dc, colours_.Face);
    return reinterpret_cast<LRESULT>(background_);
}

void TForm1::OnActivate(bool active) {
    // Like a dialog: the focus leaves with the window and comes back where it was, or to the
    // first control of the Tab order.
    if (!active) {
        const HWND focus = GetFocus();
        if (IsChild(window_, focus)) focusWhenInactive_ = focus;
        return;
    }
    HWND target = focusWhenInactive_;
    if (!IsWindow(target) || !IsChild(window_, target)) {
        target = GetNextDlgTabItem(window_, nullptr, FALSE);
    }
    if (target != nullptr) SetFocus(target);
}

void TForm1::FormCreate() {
    appId_ = BuildInfo::ApplicationId;
    appTitle_ = BuildInfo::ApplicationTitle;
    SetTextOf(window_, form::WindowCaption(appTitle_, TextOf(Control("Edit_SoftVer"))));
    SetPageCaption(Control("PageControl1"), 0, appTitle_);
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
    SendMessageW(window_, WM_CLOSE, 0, 0);
}

void TForm1::Button2Click() {
    CurrentDesktop().OpenAddress(
        form::UpdateAddress(BuildInfo::SiteBaseAddress, appId_, TextOf(Control("Edit_SoftVer"))));
}

void TForm1::Button3Click() {
    CurrentDesktop().OpenAddress(form::OnlineTestAddress(BuildInfo::SiteBaseAddress));
}

HWND CreateMainWindow(HINSTANCE instance) {
    try {
        Form1 = std::make_unique<TForm1>(instance);
    } catch (const std::exception&) {
        return nullptr;
    }
    Form1->Show();
    return Form1->Handle();
}
