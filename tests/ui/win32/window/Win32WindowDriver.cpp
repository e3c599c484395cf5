/*
 * Opens the real main window and lets the shared window suite operate it through a WindowDriver,
 * by sending Win32 messages and by reading back handles, styles, fonts and pixels. Find turns
 * control names into window handles and NameOf turns handles back into names, so the driver's
 * interface carries no handles. No message loop runs during a test, so opening, clicking,
 * capturing and closing each drain the thread's queue through PumpMessages. A quit message met
 * while clicking is remembered for IsClosed. FormOf gives other Win32 tests the form behind a
 * driver.
 */
#include "tests/ui/win32/window/Win32WindowDriver.h"

#include <commctrl.h>
#include <oleacc.h>

#include <algorithm>
#include <array>
#include <cwctype>
#include <stdexcept>

#include "form/PlateResources.h"
#include "form/ResourceErrors.h"
#include "tests/support/window/MainWindowSuite.h"
#include "ui/win32/FormBuilder.h"
#include "ui/win32/PageControl.h"
#include "ui/win32/Win32Utilities.h"

namespace win32 {

using window_suite::Picture;

// PeekMessageW returns at once when the queue is empty, so this ends where a GetMessageW loop
// would wait for the next message.
bool PumpMessages() {
    bool loopEnded = false;
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        // A closed main window posts the end of the loop; the tests run on.
        if (message.message == WM_QUIT) {
            // The quit is noted and not dispatched, and the loop goes on, because other messages
            // may still be waiting behind it.
            loopEnded = true;
            continue;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return loopEnded;
}

// The repaint is forced before the copy, as the device context yields only what has been drawn so
// far. RDW_UPDATENOW paints the window and its children within the call, and the pump then handles
// whatever that painting posted.
Bitmap CaptureClientArea(HWND window) {
    RedrawWindow(window, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    RECT client;
    GetClientRect(window, &client);
    Bitmap shot(client.right, client.bottom);
    HDC windowDc = GetDC(window);
    HDC shotDc = CreateCompatibleDC(windowDc);
    const HGDIOBJ previous = SelectObject(shotDc, shot.Handle());
    BitBlt(shotDc, 0, 0, client.right, client.bottom, windowDc, 0, 0, SRCCOPY);
    // A bitmap must not stay selected in a context that is being deleted, so the old one goes back
    // first.
    SelectObject(shotDc, previous);
    DeleteDC(shotDc);
    ReleaseDC(window, windowDc);
    // GDI may batch drawing calls; the flush completes the copy before the bitmap's pixels are
    // read from memory.
    GdiFlush();
    return shot;
}

RECT PlaceInParent(HWND window) {
    RECT place;
    GetWindowRect(window, &place);
    // The rectangle is passed as two points, its top left and bottom right corners. With the
    // parent's client area starting at (100, 80) on screen, a corner at (110, 95) becomes (10,
    // 15). A window without a parent keeps its screen coordinates, since a null handle stands for
    // the desktop.
    MapWindowPoints(HWND_DESKTOP, GetParent(window), reinterpret_cast<POINT*>(&place), 2);
    return place;
}

LONG_PTR StyleOf(HWND window) {
    return GetWindowLongPtrW(window, GWL_STYLE);
}

namespace {

// Right and bottom lie just outside a RECT, so plain differences give the size: left 10 and right
// 110 make a width of 100.
form::Bounds BoundsOf(const RECT& r) {
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
}

// Pixels are stored row by row from the top, so the one at (x, y) has the index y * Width + x.
Picture PictureOf(const Bitmap& bitmap) {
    Picture picture{bitmap.Width(), bitmap.Height(), {}};
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The top byte carries no colour and may differ between a decoded and a captured
            // bitmap, so it is masked off: 0xFF102030 and 0x00102030 compare equal.
            picture.Pixels.push_back(bitmap.Pixel(x, y) & 0xFFFFFF);
        }
    }
    return picture;
}

std::string Lower(std::wstring text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](wchar_t c) { return static_cast<wchar_t>(std::towlower(c)); });
    return Narrow(text);
}

// Plates that stand for a program whose plate is missing or damaged.
PlateSource PlatesWith(const window_suite::PlateFaults& faults) {
    // Plate number 0 means no fault. With neither fault set, an empty PlateSource is returned
    // instead of a function.
    if (faults.Missing == 0 && faults.Damaged == 0) return {};
    // The faults are captured by value because the function is kept by the form and called after
    // this one has returned.
    return [faults](int plate) {
        if (plate == faults.Missing)
            throw form::ResourceNotFoundError(form::PlateResourceName(plate));
        if (plate != faults.Damaged) return LoadPlate(plate);
        // Only four bytes are given; the remaining four are zero. The array is static, so the
        // bytes stay valid after the call.
        static const std::array<std::byte, 8> damaged = {std::byte{0xFF}, std::byte{0xD8},
                                                         std::byte{0x00}, std::byte{0x13}};
        return DecodePicture(damaged, PictureFormat::Jpeg, form::PlateResourceName(plate));
    };
}

// A fresh device context does not hold the control's font, so that font is selected before
// measuring. The result is ascent plus descent, without the extra leading between lines.
int TextHeightOf(HWND window) {
    HDC dc = GetDC(window);
    const HGDIOBJ previous =
        SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(window, dc);
    return metrics.tmHeight;
}

// IID_IAccessible, spelt out: both the oleacc and the uuid library of mingw-w64 define it.
constexpr GUID AccessibleInterface = {
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

// What a screen reader is told of `window` besides its name; nothing when it cannot ask.
std::string AccessibleDescriptionOf(HWND window) {
    IAccessible* accessible = nullptr;
    // On success this hands over a reference, which the Release below gives back.
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT),
                                          AccessibleInterface,
                                          reinterpret_cast<void**>(&accessible)))) {
        return "";
    }
    VARIANT self{};
    // The child id CHILDID_SELF asks about the window's object itself and not one of its parts.
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR text = nullptr;
    std::string description;
    // A call can succeed with no text, as S_FALSE also counts as success, hence the null check.
    // The string belongs to the caller and has to be freed.
    if (SUCCEEDED(accessible->get_accDescription(self, &text)) && text != nullptr) {
        description = Narrow(text);
        SysFreeString(text);
    }
    accessible->Release();
    return description;
}

// The Win32 window under Wine, driven with the messages the system sends when a person uses
// it.
class Win32WindowDriver final : public window_suite::WindowDriver {
  public:
    // The common control classes are registered first, because the form creates controls of those
    // classes.
    Win32WindowDriver(const window_suite::PlateFaults& faults, form::Desktop& desktop) {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES |
                                                            ICC_TAB_CLASSES | ICC_BAR_CLASSES};
        InitCommonControlsEx(&controls);
        form_ = std::make_unique<TForm1>(GetModuleHandleW(nullptr), desktop, PlatesWith(faults));
        // Kept apart from the form, whose own handle is null once the window has been closed;
        // IsClosed needs the old value.
        window_ = form_->Handle();
        form_->Show();
        PumpMessages();
    }

    // The form goes first and the queue is drained afterwards, so that a quit posted by the
    // closing does not wait in the thread's queue for the next test's window.
    ~Win32WindowDriver() override {
        form_.reset();
        PumpMessages();
    }

    TForm1& Form() const { return *form_; }

    const core::TestFlow& Flow() const override { return form_->Flow(); }
    std::string AppId() const override { return form_->AppId(); }
    std::string AppTitle() const override { return form_->AppTitle(); }
    void LoadPlate(int plateNumber) override { form_->LoadPlate(plateNumber); }
    // Every option has a tab stop of its own.
    bool TabStopsOnEveryOption() const override { return true; }
    int LineSpacing(const char* name) const override { return LineHeight(name); }
    char LabelLineBreak() const override { return '\r'; }

    // A failed ASSERT leaves only this function; the calling test runs on with the failure
    // recorded. The two checks are needed because a sent message reaches hidden and disabled
    // windows too, which a person's mouse click would not.
    void Click(const char* name) override {
        const HWND control = Find(name);
        ASSERT_TRUE(IsWindowVisible(control)) << name << " is not on show";
        ASSERT_TRUE(IsWindowEnabled(control)) << name << " is disabled";
        SendMessageW(control, BM_CLICK, 0, 0);
        // The pump stands on the left so that it runs each time. The other way round, a loopEnded_
        // that is already true would skip it and leave messages in the queue.
        loopEnded_ = PumpMessages() || loopEnded_;
    }

    // The tab's rectangle is in the tab control's client coordinates, the same ones mouse messages
    // use. A tab from (2, 2) to (62, 22) is pressed at (32, 12). The index counts from 0 and must
    // be that of an existing tab, as the rectangle is filled in only then.
    void ClickTab(int index) override {
        const HWND tabs = Find("PageControl1");
        RECT tab;
        SendMessageW(tabs, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&tab));
        const LPARAM middle = MAKELPARAM((tab.left + tab.right) / 2, (tab.top + tab.bottom) / 2);
        SendMessageW(tabs, WM_LBUTTONDOWN, MK_LBUTTON, middle);
        SendMessageW(tabs, WM_LBUTTONUP, 0, middle);
        PumpMessages();
    }

    void SetText(const char* name, const std::string& text) override {
        SetTextOf(Find(name), text);
    }

    void SetEnabled(const char* name, bool enabled) override {
        EnableWindow(Find(name), enabled ? TRUE : FALSE);
    }

    std::string Text(const char* name) const override { return TextOf(Find(name)); }

    bool IsEnabled(const char* name) const override { return IsWindowEnabled(Find(name)) != FALSE; }

    bool IsChecked(const char* name) const override {
        return SendMessageW(Find(name), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }

    // Reads the control's own visible bit, whatever its parents do. A control on a hidden page can
    // be set visible here while IsOnShow, which also asks the parents, says false.
    bool IsSetVisible(const char* name) const override {
        return (StyleOf(Find(name)) & WS_VISIBLE) != 0;
    }

    bool IsOnShow(const char* name) const override { return IsWindowVisible(Find(name)) != FALSE; }

    // Destroyed, forgotten by its object, and the program's message loop told to end.
    bool IsClosed() const override {
        // All three must hold. Only a quit taken by Click counts, since the other pumps in this
        // class ignore what PumpMessages returns.
        return !IsWindow(window_) && form_->Handle() == nullptr && loopEnded_;
    }

    std::string PanelText(int panel) const override {
        return win32::PanelText(Find("StatusBar1"), panel);
    }

    int PageCount() const override {
        return static_cast<int>(SendMessageW(Find("PageControl1"), TCM_GETITEMCOUNT, 0, 0));
    }

    int CurrentPage() const override {
        return static_cast<int>(SendMessageW(Find("PageControl1"), TCM_GETCURSEL, 0, 0));
    }

    std::string PageCaption(int index) const override {
        return win32::PageCaption(Find("PageControl1"), index);
    }

    std::vector<std::string> Items(const char* listBox) const override {
        const HWND list = Find(listBox);
        std::vector<std::string> items;
        for (int i = 0; i < ItemCountOf(list); ++i) items.push_back(ItemTextOf(list, i));
        return items;
    }

    int ItemHeight(const char* listBox, int index) const override {
        return static_cast<int>(SendMessageW(Find(listBox), LB_GETITEMHEIGHT, index, 0));
    }

    // The bitmap the form holds for the control, whereas Shown reads what is painted on screen.
    Picture HeldPicture(const char* name) const override {
        return PictureOf(form_->Picture(name).Picture());
    }

    window_suite::Point PlateOffset() const override {
        const POINT offset = form_->PlateBox().PictureOffset();
        return {offset.x, offset.y};
    }

    Picture Shown(const char* name) const override {
        return PictureOf(CaptureClientArea(Find(name)));
    }

    std::string ClassName(const char* name) const override {
        wchar_t className[64] = {};
        GetClassNameW(Find(name), className, 64);
        return Lower(className);
    }

    // Class names are matched without regard to case, as the system matches them.
    std::string ClassOf(form::ControlKind kind) const override {
        return Lower(WindowClassOf(kind));
    }

    std::string ParentName(const char* name) const override {
        return NameOf(GetParent(Find(name)));
    }

    form::Bounds Place(const char* name) const override {
        return BoundsOf(PlaceInParent(Find(name)));
    }

    form::Bounds ClientArea(const char* name) const override {
        RECT client;
        GetClientRect(Find(name), &client);
        return BoundsOf(client);
    }

    // The stacking order, top first, is the creation order.
    std::vector<std::string> Children(const char* parent) const override {
        std::vector<std::string> names;
        // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it, so the names come out
        // from top to bottom.
        for (HWND child = GetWindow(Find(parent), GW_CHILD); child != nullptr;
             child = GetWindow(child, GW_HWNDNEXT)) {
            const std::string name = NameOf(child);
            // Windows that are not named controls of the form are left out.
            if (name != "?") names.push_back(name);
        }
        return names;
    }

    // As the dialog keyboard finds it.
    std::string NextByTab(const char* name) override {
        // FALSE asks for the next control, not the previous one; after the last tab stop the
        // search wraps round to the first.
        return NameOf(GetNextDlgTabItem(form_->Handle(), Find(name), FALSE));
    }

    form::Bounds Frame() const override {
        RECT frame;
        GetWindowRect(form_->Handle(), &frame);
        // In screen coordinates and including border and caption, so it can be compared with
        // WorkArea.
        return BoundsOf(frame);
    }

    form::Bounds WorkArea() const override {
        RECT work;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
        return BoundsOf(work);
    }

    bool IsResizable() const override { return (StyleOf(form_->Handle()) & WS_THICKFRAME) != 0; }

    bool HasMinimiseButton() const override {
        return (StyleOf(form_->Handle()) & WS_MINIMIZEBOX) != 0;
    }

    bool HasMaximiseButton() const override {
        return (StyleOf(form_->Handle()) & WS_MAXIMIZEBOX) != 0;
    }

    bool HasSystemMenu() const override { return (StyleOf(form_->Handle()) & WS_SYSMENU) != 0; }

    window_suite::FontUsed FontOf(const char* name) const override {
        // The window has no font of its own: that of its controls stands for it.
        const HWND window = name == std::string(form::WindowName) ? Find("Button2") : Find(name);
        const auto font = reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
        LOGFONTW description{};
        GetObjectW(font, sizeof(description), &description);
        HDC dc = GetDC(window);
        const HGDIOBJ previous = SelectObject(dc, font);
        wchar_t face[LF_FACESIZE] = {};
        // Asks for the face actually selected, which can differ from the one named in the LOGFONT
        // when the system substitutes a font.
        GetTextFaceW(dc, LF_FACESIZE, face);
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
        // A negative lfHeight gives the character height without internal leading, so -12 is
        // reported as 12.
        return {Narrow(face), static_cast<int>(-description.lfHeight)};
    }

    int TextWidth(const char* name) const override {
        const HWND window = Find(name);
        HDC dc = GetDC(window);
        const HGDIOBJ previous =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0)));
        SIZE extent{};
        const std::wstring text = Widen(TextOf(window));
        // The text is measured as one line; line breaks in it do not start a new one.
        GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
        SelectObject(dc, previous);
        ReleaseDC(window, dc);
        return extent.cx;
    }

    int LineHeight(const char* name) const override { return TextHeightOf(Find(name)); }

    // The window text, which the builder sets to the accessible name where a control has no
    // caption: the system's accessibility layer reads it as the control's name.
    std::string AccessibleName(const char* name) const override { return TextOf(Find(name)); }

    std::string AccessibleDescription(const char* name) const override {
        return AccessibleDescriptionOf(Find(name));
    }

    // Tries the annotation on a throwaway message-only window, so no control of the form is
    // touched by the question.
    bool DescribesToScreenReaders() const override {
        const HWND probe = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, HWND_MESSAGE,
                                           nullptr, nullptr, nullptr);
        const bool annotated = SetAccessibleDescription(probe, "probe");
        DestroyWindow(probe);
        return annotated;
    }

  private:
    // The control called `name`, the window itself for form::WindowName.
    HWND Find(const char* name) const {
        // Comparing with a std::string compares the characters; two const char pointers would
        // compare addresses.
        return name == std::string(form::WindowName) ? form_->Handle() : form_->Control(name);
    }

    // The name of a control of the window, or of the window itself.
    std::string NameOf(HWND window) const {
        if (window == form_->Handle()) return form::WindowName;
        const form::Control* control = ControlWithId(GetDlgCtrlID(window));
        // The id alone is not proof, as a window inside a control may carry the same number. The
        // name counts only if looking it up leads back to this very window; otherwise the answer
        // is "?".
        return control != nullptr && Find(control->Name) == window ? control->Name : "?";
    }

    std::unique_ptr<TForm1> form_;
    HWND window_ = nullptr;
    // Whether the end of the program's message loop was posted since the window was made.
    bool loopEnded_ = false;
};

}  // namespace

std::unique_ptr<window_suite::WindowDriver> OpenWin32Window(const window_suite::PlateFaults& faults,
                                                            form::Desktop& desktop) {
    return std::make_unique<Win32WindowDriver>(faults, desktop);
}

// The cast is to a reference, so a driver of another kind raises std::bad_cast.
TForm1& FormOf(window_suite::WindowDriver& driver) {
    return dynamic_cast<Win32WindowDriver&>(driver).Form();
}

}  // namespace win32

INSTANTIATE_MAIN_WINDOW_SUITE(Win32, win32::OpenWin32Window)
