/*
 * Wraps Win32 calls so that callers deal in UTF-8 strings and byte spans rather than in wide
 * buffers and handles. Text going in passes through Widen and text coming out through Narrow; the
 * getters first ask for a length, then fill a buffer of that size. Both public resource loaders
 * end in LoadResourceOfType and differ only in the type they pass. The accessibility call starts
 * COM itself, so it needs no earlier setup.
 */
#include "ui/win32/Win32Utilities.h"

#include <commctrl.h>
#include <objbase.h>
#include <oleacc.h>

#include "form/ResourceErrors.h"

namespace win32 {

namespace {

std::span<const std::byte> LoadResourceOfType(const std::string& name, LPCWSTR type,
                                              HMODULE module) {
    const std::wstring wideName = Widen(name);
    HRSRC found = FindResourceW(module, wideName.c_str(), type);
    // A failed step hands null to the next, so the one test before the return covers all three,
    // and the size is asked only of a resource that was found.
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
    if (data == nullptr) throw form::ResourceNotFoundError(name);
    return {static_cast<const std::byte*>(data), SizeofResource(module, found)};
}

}  // namespace

// The converter runs twice, first without a buffer to learn the length, then to fill it: the two
// UTF-8 bytes of é become one UTF-16 unit. Empty text returns early because the converter rejects
// a size of zero.
std::wstring Widen(std::string_view utf8) {
    if (utf8.empty()) return {};
    const int size = static_cast<int>(utf8.size());
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), size, wide.data(), length);
    return wide;
}

std::string Narrow(std::wstring_view utf16) {
    if (utf16.empty()) return {};
    const int size = static_cast<int>(utf16.size());
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), size, narrow.data(), length, nullptr, nullptr);
    return narrow;
}

std::string TextOf(HWND window) {
    const int length = GetWindowTextLengthW(window);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const int copied = GetWindowTextW(window, text.data(), length + 1);
    // The length asked beforehand may exceed what is copied, so the string is cut to the copied
    // count, which also drops the terminator's place.
    text.resize(static_cast<std::size_t>(copied));
    return Narrow(text);
}

void SetTextOf(HWND window, std::string_view text) {
    SetWindowTextW(window, Widen(text).c_str());
}

int ItemCountOf(HWND listBox) {
    return static_cast<int>(SendMessageW(listBox, LB_GETCOUNT, 0, 0));
}

std::string ItemTextOf(HWND listBox, int index) {
    const auto length = SendMessageW(listBox, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    // LB_ERR is -1 and would give a zero-sized buffer for the list box to write into. An index out
    // of range therefore yields an empty string.
    if (length == LB_ERR) return {};
    std::wstring item(static_cast<std::size_t>(length) + 1, L'\0');
    const auto copied = SendMessageW(listBox, LB_GETTEXT, static_cast<WPARAM>(index),
                                     reinterpret_cast<LPARAM>(item.data()));
    item.resize(static_cast<std::size_t>(copied));
    return Narrow(item);
}

std::string PanelText(HWND statusBar, int panel) {
    // The low word of the reply is the length, the high word the drawing style. A text of 5
    // characters gets a buffer of 6, the last for the terminator, and is cut back to 5.
    const auto length = LOWORD(SendMessageW(statusBar, SB_GETTEXTLENGTHW, panel, 0));
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(statusBar, SB_GETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(text.data()));
    text.resize(length);
    return Narrow(text);
}

void SetPanelText(HWND statusBar, int panel, const std::string& text) {
    SendMessageW(statusBar, SB_SETTEXTW, static_cast<WPARAM>(panel),
                 reinterpret_cast<LPARAM>(Widen(text).c_str()));
}

void EnsureComOnThisThread() {
    // S_FALSE when the entry has initialised it already; either way it stays until the end.
    static const HRESULT initialised = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    (void)initialised;
}

bool SetAccessibleDescription(HWND window, const std::string& description) {
    EnsureComOnThisThread();
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        return false;
    }
    const std::wstring text = Widen(description);
    const HRESULT result =
        services->SetHwndPropStr(window, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                                 PROPID_ACC_DESCRIPTION, text.c_str());
    // This one release covers both success and failure of the call above; when creation fails,
    // there is no object to release.
    services->Release();
    return SUCCEEDED(result);
}

HINSTANCE InstanceOf(HWND window) {
    return reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window, GWLP_HINSTANCE));
}

void EnsureWindowClass(HINSTANCE instance, const wchar_t* name, WNDPROC procedure, HICON icon) {
    WNDCLASSEXW existing{};
    existing.cbSize = sizeof(existing);
    // A class already registered keeps its first procedure and icon; those passed now are ignored.
    if (GetClassInfoExW(instance, name, &existing)) return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hIcon = icon;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

std::span<const std::byte> LoadNamedResource(const std::string& name, const std::string& type,
                                             HMODULE module) {
    const std::wstring wideType = Widen(type);
    return LoadResourceOfType(name, wideType.c_str(), module);
}

std::span<const std::byte> LoadRawDataResource(const std::string& name, HMODULE module) {
    return LoadResourceOfType(name, RT_RCDATA, module);
}

}  // namespace win32
