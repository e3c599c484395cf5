#pragma once

#include <windows.h>

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

// What every part of the Windows program needs from the Win32 API: text in the core's UTF-8,
// the texts of windows and controls, the program's own window classes and its resources.
namespace win32 {

// The core speaks UTF-8, Win32 UTF-16. Invalid input is converted with the replacement
// character rather than refused: the texts come from the program itself.
std::wstring Widen(std::string_view utf8);
std::string Narrow(std::wstring_view utf16);

// A window's text (caption, button text, edit content) in UTF-8.
std::string TextOf(HWND window);
void SetTextOf(HWND window, std::string_view text);

// The items of a list box.
int ItemCountOf(HWND listBox);
std::string ItemTextOf(HWND listBox, int index);

// The text of status bar panel `panel`.
std::string PanelText(HWND statusBar, int panel);
void SetPanelText(HWND statusBar, int panel, const std::string& text);

// What a screen reader says of `window` besides its name (Dynamic Annotation of Active
// Accessibility). Returns false where the system offers no annotation service.
bool SetAccessibleDescription(HWND window, const std::string& description);

// Initialises COM on the calling thread, the program's only user-interface thread, once for the
// whole run; the picture decoder and the accessibility annotations are COM components.
void EnsureComOnThisThread();

// The module that made `window`.
HINSTANCE InstanceOf(HWND window);

// Registers the window class `name` of `instance` with `procedure`, the arrow cursor and
// `icon`, unless it is registered already: every window of a class after the first finds it.
void EnsureWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure,
                       HICON icon = nullptr);

// The base of an object that owns a window of one of the program's own classes. The class is
// registered with Procedure, and the window created with the object as its creation
// parameter; from WM_NCCREATE on, every message reaches Derived::HandleMessage, until the
// window is gone (Handle() is then null) or the object detaches itself.
template <class Derived>
class WindowObject {
  public:
    // Null once the window has been destroyed.
    HWND Handle() const { return window_; }

  protected:
    WindowObject() = default;
    ~WindowObject() { Detach(); }
    WindowObject(const WindowObject&) = delete;
    WindowObject& operator=(const WindowObject&) = delete;

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
        if (message == WM_NCCREATE) {
            const auto* creation = reinterpret_cast<const CREATESTRUCTW*>(lParam);
            auto* created = static_cast<Derived*>(creation->lpCreateParams);
            created->window_ = window;
            SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        }
        auto* object = reinterpret_cast<Derived*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        if (object == nullptr) return DefWindowProcW(window, message, wParam, lParam);
        const LRESULT result = object->HandleMessage(message, wParam, lParam);
        if (message == WM_NCDESTROY) object->Detach();
        return result;
    }

    // No message of the window reaches the object any more; the window stays.
    void Detach() {
        if (window_ != nullptr && IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
        window_ = nullptr;
    }

  private:
    HWND window_ = nullptr;
};

// Names of the resources the program carries besides the plates (resources/windows/
// quenvoria.rc; the plates' names come from form::PlateResourceName). Names are matched
// without regard to case; the resource compiler stores them in capitals.
// Raw-data resources of the banner (GIF) and the mobile version's QR code (PNG):
inline constexpr const char* BannerResourceName = "BANNER";
inline constexpr const char* QrCodeResourceName = "QRCODE";
// Resource type of the visual styles; each is named after its style, e.g. LUNA.
inline constexpr const char* StyleResourceType = "VCLSTYLE";

// The bytes of the resource `name` of type `type` in `module` (the program's own module when
// null). Resources stay mapped as long as the module is loaded, so the bytes need no release.
// Throws ResourceNotFoundError naming the resource when there is none.
std::span<const std::byte> LoadNamedResource(const std::string& name, const std::string& type,
                                             HMODULE module = nullptr);
// The same for a raw-data (RT_RCDATA) resource.
std::span<const std::byte> LoadRawDataResource(const std::string& name, HMODULE module = nullptr);

}  // namespace win32
