/*
 * Shows one bitmap unscaled in a child window and fills the rest of it with the window background.
 * The window's user data points to the object from the constructor until the destructor, and
 * Procedure finds the object through it, so the object has to stay at its address for its whole
 * life. SetPicture only marks the window for repainting; Paint does the drawing, for the screen
 * and for WM_PRINTCLIENT alike.
 */
#include "PictureBox.h"

#include <utility>

#include "PlateResources.h"
#include "WindowClass.h"
#include "WindowColours.h"

namespace {

constexpr const wchar_t* PictureClassName = L"TImage";

}  // namespace

PictureBox::PictureBox(HWND parent, const RECT& place, int id, PicturePlacement placement)
    : placement_(placement) {
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    EnsureWindowClass(instance, PictureClassName, Procedure);
    window_ = CreateWindowExW(0, PictureClassName, L"", WS_CHILD | WS_VISIBLE, place.left,
                              place.top, place.right - place.left, place.bottom - place.top, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    // Messages sent during creation come before this, so Procedure has to cope with a null
    // pointer.
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

PictureBox::~PictureBox() {
    // The window may have gone already with its parent; if it is still there, it must not reach
    // the dead object and paints nothing.
    if (IsWindow(window_)) SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
}

void PictureBox::SetPicture(Bitmap picture) {
    picture_ = std::move(picture);
    InvalidateRect(window_, nullptr, FALSE);
}

POINT PictureBox::PictureOffset() const {
    if (placement_ == PicturePlacement::TopLeft) return {0, 0};
    RECT box;
    GetClientRect(window_, &box);
    const form::Offset offset =
        form::CentredOffset(box.right, box.bottom, picture_.Width(), picture_.Height());
    return {offset.X, offset.Y};
}

void PictureBox::Paint(HDC dc) const {
    RECT box;
    GetClientRect(window_, &box);
    // The clipping changed below is undone at the end, as the device context may belong to the
    // sender of WM_PRINTCLIENT.
    const int saved = SaveDC(dc);
    if (!picture_.Empty()) {
        const POINT at = PictureOffset();
        HDC pictureDc = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(pictureDc, picture_.Handle());
        // Unscaled; the device context cuts what lies outside the box.
        BitBlt(dc, at.x, at.y, picture_.Width(), picture_.Height(), pictureDc, 0, 0, SRCCOPY);
        SelectObject(pictureDc, previous);
        DeleteDC(pictureDc);
        // Keeps the background fill off the picture just drawn.
        ExcludeClipRect(dc, at.x, at.y, at.x + picture_.Width(), at.y + picture_.Height());
    }
    FillWithWindowBackground(window_, dc, box);
    RestoreDC(dc, saved);
}

LRESULT CALLBACK PictureBox::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto* box = reinterpret_cast<const PictureBox*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(window, &paint);
            if (box != nullptr) box->Paint(dc);
            EndPaint(window, &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            if (box != nullptr) box->Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            return DefWindowProcW(window, message, wParam, lParam);
    }
}
