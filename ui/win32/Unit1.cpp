#include "ui/win32/Unit1.h"

#include <commctrl.h>

#include <stdexcept>
#include <utility>

#include "form/ErrorGuard.h"
#include "form/FormDefinition.h"
#include "ui/win32/PageControl.h"

using namespace win32;

namespace {

// Title bar with system menu, minimise and close; no maximise, and a fixed border.
constexpr DWORD FormStyle =
    WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;

// The status bar whose panels show the progress and count texts.
constexpr const char* StatusBarName = "StatusBar1";

// The form's own window, owned by the program for its whole run.
std::unique_ptr<TForm1> Form1;

// The index of page `page` among the pages of its page control.
int PageIndex(const form::Control& page) {
    const auto pages = form::ChildrenOf(page.Parent);
    for (std::size_t index = 0; index < pages.size(); ++index) {
        if (pages[index] == &page) return static_cast<int>(index);
    }
    throw std::out_of_range(std::string("No page ") + page.Name);
}

}  // namespace

TForm1::TForm1(HINSTANCE instance, form::Desktop& desktop, PlateSource plates)
    : desktop_(desktop),
      plates_(plates ? std::move(plates) : PlateSource(&win32::LoadPlate)),
      colours_(CurrentWindowColours()) {
    background_ = CreateSolidBrush(colours_.Face);
    const std::wstring className = Widen(form::WindowClassName);
    EnsureWindowClass(instance, className.c_str(), Procedure, LoadIconW(instance, L"MAINICON"));
    RECT frame{0, 0, form::ClientWidth, form::ClientHeight};
    AdjustWindowRectEx(&frame, FormStyle, FALSE, 0);
    CreateWindowExW(0, className.c_str(), L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr, instance,
                    this);
    if (Handle() == nullptr) {
        DeleteObject(background_);
        throw std::runtime_error("Cannot create the main window");
    }
    try {
        controls_ = BuildMainWindowControls(Handle(), fonts_);
    } catch (...) {
        // No destructor runs for a half-made form: its window goes now, without calling back.
        const HWND window = Handle();
        Detach();
        DestroyWindow(window);
        DeleteObject(background_);
        throw;
    }
    keyboard_ = std::make_unique<WindowKeyboard>(Handle());
    form::FormView& view = *this;
    controller_ = std::make_unique<form::FormController>(view, desktop_);
    RunGuarded([this] { ShowDefinedPictures(controls_); });
    controller_->Run(form::WindowOnCreate);
}

TForm1::~TForm1() {
    if (Handle() != nullptr) DestroyWindow(Handle());
    DeleteObject(background_);
}

void TForm1::Show() {
    RECT frame;
    GetWindowRect(Handle(), &frame);
    RECT work;
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int left = work.left + ((work.right - work.left) - (frame.right - frame.left)) / 2;
    const int top = work.top + ((work.bottom - work.top) - (frame.bottom - frame.top)) / 2;
    SetWindowPos(Handle(), nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    ShowWindow(Handle(), SW_SHOWNORMAL);
    UpdateWindow(Handle());
}

void TForm1::LoadPlate(int plateNumber) {
    PictureBox& box = controls_.Picture("Image1");
    box.SetPicture(plates_(plateNumber));
    // Tells a screen reader which plate is on show.
    SetAccessibleDescription(box.Handle(), form::PlateAccessibleDescription(plateNumber));
}

LRESULT TForm1::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // Whatever fails while a message is handled is reported like a handler's error and goes
    // no further.
    LRESULT result = 0;
    RunGuarded([&] { result = OnMessage(message, wParam, lParam); });
    return result;
}

void TForm1::RunGuarded(const std::function<void()>& work) {
    const auto showError = [this](const std::string& text) { ShowMessageError(text); };
    if (controller_) {
        controller_->Guard().Run(work, showError);
        return;
    }
    // Messages of the window's making come before the controller: no handler has run yet, so
    // no raised click is under way.
    form::ErrorGuard beforeController;
    beforeController.Run(work, showError);
}

void TForm1::ShowMessageError(const std::string& text) const {
    try {
        desktop_.ShowError(text);
    } catch (...) {
    }
}

LRESULT TForm1::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (lParam != 0) OnCommand(LOWORD(wParam), HIWORD(wParam));
            // The dialog keyboard sends Enter as IDOK from no control.
            if (lParam == 0 && LOWORD(wParam) == IDOK) keyboard_->PressFocusedButton();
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
            GetClientRect(Handle(), &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, background_);
            return 1;
        }
        case WM_ACTIVATE:
            if (HIWORD(wParam) == 0 && keyboard_)
                keyboard_->OnActivate(LOWORD(wParam) != WA_INACTIVE);
            return 0;
        case WM_DESTROY:
            // Closing the main window ends the message loop and so the program.
            PostQuitMessage(0);
            return 0;
        default:
            break;
    }
    return DefWindowProcW(Handle(), message, wParam, lParam);
}

void TForm1::OnCommand(int id, int code) {
    const form::Control* control = ControlWithId(id);
    if (code != BN_CLICKED || control == nullptr || controller_ == nullptr) return;
    if (*control->OnClick == '\0') return;
    if (control->Kind == form::ControlKind::RadioButton && !BecameSelected(*control)) return;
    controller_->Run(control->OnClick);
}

bool TForm1::BecameSelected(const form::Control& option) {
    const bool checked = SendMessageW(Control(option.Name), BM_GETCHECK, 0, 0) == BST_CHECKED;
    if (!checked || chosenOption_ == option.Name) return false;
    chosenOption_ = option.Name;
    return true;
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

std::string TForm1::Text(std::string_view control) const {
    if (control == form::WindowName) return TextOf(Handle());
    const form::Control& defined = form::ControlNamed(control);
    if (defined.Kind == form::ControlKind::Page) {
        return PageCaption(Control(defined.Parent), PageIndex(defined));
    }
    return TextOf(Control(control));
}

void TForm1::SetText(std::string_view control, const std::string& text) {
    if (control == form::WindowName) {
        SetTextOf(Handle(), text);
        return;
    }
    const form::Control& defined = form::ControlNamed(control);
    if (defined.Kind == form::ControlKind::Page) {
        SetPageCaption(Control(defined.Parent), PageIndex(defined), text);
    } else {
        SetTextOf(Control(control), text);
    }
}

void TForm1::SetPanelText(int panel, const std::string& text) {
    win32::SetPanelText(Control(StatusBarName), panel, text);
}

void TForm1::SetChecked(std::string_view control, bool checked) {
    const HWND option = Control(control);
    if (checked) {
        SendMessageW(option, BM_SETCHECK, BST_CHECKED, 0);
        chosenOption_ = control;
        return;
    }
    UnselectOption(option);
    if (chosenOption_ == control) chosenOption_.clear();
}

void TForm1::SetEnabled(std::string_view control, bool enabled) {
    EnableWindow(Control(control), enabled);
}

int TForm1::ItemCount(std::string_view listBox) const {
    return ItemCountOf(Control(listBox));
}

std::string TForm1::ItemText(std::string_view listBox, int index) const {
    return ItemTextOf(Control(listBox), index);
}

void TForm1::RaiseClick(std::string_view control) {
    // The notification a click sends the button's parent, which passes it on to this window,
    // as it does the user's clicks; sent directly, it reaches a hidden or disabled button too.
    const HWND button = Control(control);
    SendMessageW(GetParent(button), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(button), BN_CLICKED),
                 reinterpret_cast<LPARAM>(button));
}

void TForm1::Close() {
    SendMessageW(Handle(), WM_CLOSE, 0, 0);
}

HWND win32::CreateMainWindow(HINSTANCE instance, form::Desktop& desktop) {
    try {
        Form1 = std::make_unique<TForm1>(instance, desktop);
    } catch (const std::exception&) {
        return nullptr;
    }
    Form1->Show();
    return Form1->Handle();
}
