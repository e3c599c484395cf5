/*
 * Turns compressed pictures into 32-bit bitmaps and shows them unscaled in child windows. A load
 * runs from resource name to resource bytes, then through a WIC stream, decoder, frame and format
 * converter into a Bitmap. SetPicture moves that Bitmap into a box and only marks the window for
 * repainting; the drawing happens when the box handles WM_PAINT. Failed decoding steps surface as
 * PictureDataError, a missing imaging component as std::runtime_error and a bitmap the system
 * cannot make as std::bad_alloc.
 */
#include "ui/win32/Plates.h"

#include <objbase.h>
#include <wincodec.h>

#include <cstring>
#include <new>
#include <stdexcept>
#include <utility>

#include "core/PlateSizes.h"
#include "form/PlateResources.h"
#include "form/ResourceErrors.h"
#include "ui/win32/Appearance.h"

namespace win32 {

namespace {

// Owns one reference to a COM object.
template <class Interface>
class ComRef {
  public:
    ComRef() = default;
    ~ComRef() {
        if (object_ != nullptr) object_->Release();
    }
    // A copy would release the same reference twice, since nothing here calls AddRef.
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;

    Interface* operator->() const { return object_; }
    Interface* Get() const { return object_; }
    // For a creating call to fill. It does not release a reference already held, so fill each
    // ComRef once.
    Interface** Out() { return &object_; }

  private:
    Interface* object_ = nullptr;
};

const GUID& ContainerOf(PictureFormat format) {
    switch (format) {
        case PictureFormat::Gif:
            return GUID_ContainerFormatGif;
        case PictureFormat::Png:
            return GUID_ContainerFormatPng;
        case PictureFormat::Jpeg:
            break;
    }
    return GUID_ContainerFormatJpeg;
}

// Each step of the decoding reports failure the same way: the data cannot be decoded.
void Check(HRESULT result, const std::string& resourceName) {
    if (FAILED(result)) throw form::PictureDataError(resourceName);
}

IWICImagingFactory& ImagingFactory() {
    // Runs on the first call only. A null result is kept as well, so after a failed creation each
    // later call throws.
    static IWICImagingFactory* factory = [] {
        EnsureComOnThisThread();
        IWICImagingFactory* made = nullptr;
        CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(&made));
        return made;
    }();
    if (factory == nullptr) throw std::runtime_error("The Windows Imaging Component is missing");
    return *factory;
}

}  // namespace

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    // GDI draws through the handle while the decoder writes through `bits`; both reach the same
    // memory, which goes when the handle is deleted.
    handle_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (handle_ == nullptr) throw std::bad_alloc();
    bits_ = static_cast<std::uint8_t*>(bits);
}

Bitmap::~Bitmap() {
    Release();
}

// The source is left empty with a null handle, so its destructor deletes nothing.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      bits_(std::exchange(other.bits_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Without this test a self-move would delete the bitmap it is meant to keep.
    if (this != &other) {
        Release();
        handle_ = std::exchange(other.handle_, nullptr);
        bits_ = std::exchange(other.bits_, nullptr);
        width_ = std::exchange(other.width_, 0);
        height_ = std::exchange(other.height_, 0);
    }
    return *this;
}

std::uint32_t Bitmap::Pixel(int x, int y) const {
    std::uint32_t pixel = 0;
    // Rows of 32-bit pixels need no padding, so in a bitmap 3 wide, pixel (1, 2) starts at byte (2
    // * 3 + 1) * 4 = 28. Bytes 10 20 30 FF read as 0xFF302010 on little-endian Windows. The caller
    // keeps x and y inside the bitmap.
    std::memcpy(&pixel, bits_ + (static_cast<std::size_t>(y) * width_ + x) * 4, 4);
    return pixel;
}

void Bitmap::Release() {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = nullptr;
    bits_ = nullptr;
}

Bitmap DecodePicture(std::span<const std::byte> data, PictureFormat format,
                     const std::string& resourceName) {
    // The caller's bytes need to last only for this call: CopyPixels writes into the bitmap's own
    // memory, and the COM objects are released on return, the converter first and the stream last.
    IWICImagingFactory& factory = ImagingFactory();
    ComRef<IWICStream> stream;
    Check(factory.CreateStream(stream.Out()), resourceName);
    // The stream reads the caller's bytes in place; WIC does not write to them.
    BYTE* bytes = reinterpret_cast<BYTE*>(const_cast<std::byte*>(data.data()));
    Check(stream->InitializeFromMemory(bytes, static_cast<DWORD>(data.size())), resourceName);

    ComRef<IWICBitmapDecoder> decoder;
    Check(factory.CreateDecoder(ContainerOf(format), nullptr, decoder.Out()), resourceName);
    Check(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand), resourceName);
    ComRef<IWICBitmapFrameDecode> frame;
    Check(decoder->GetFrame(0, frame.Out()), resourceName);

    // Four bytes a pixel, alpha as the picture has it (opaque for JPEG and for pictures without
    // transparency). The picture box copies the pixels as they are; nothing blends them.
    ComRef<IWICFormatConverter> converter;
    Check(factory.CreateFormatConverter(converter.Out()), resourceName);
    // Whatever pixel format the frame has, the converter yields the byte order of the DIB section.
    Check(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                                nullptr, 0.0, WICBitmapPaletteTypeCustom),
          resourceName);
    UINT width = 0, height = 0;
    Check(converter->GetSize(&width, &height), resourceName);
    if (width == 0 || height == 0) throw form::PictureDataError(resourceName);

    Bitmap bitmap(static_cast<int>(width), static_cast<int>(height));
    // Equals the DIB's row length, so one call fills the whole bitmap: 5 x 3 pixels give a stride
    // of 20 and 60 bytes.
    const UINT stride = width * 4;
    // The pixels are decoded here, so damage inside the compressed data fails here too.
    Check(converter->CopyPixels(nullptr, stride, stride * height, bitmap.Bits()), resourceName);
    return bitmap;
}

Bitmap LoadPictureResource(const std::string& name, PictureFormat format) {
    return DecodePicture(LoadRawDataResource(name), format, name);
}

Bitmap LoadPlate(int plateNumber) {
    return LoadPictureResource(form::PlateResourceName(plateNumber), PictureFormat::Jpeg);
}

PictureBox::PictureBox(HWND parent, const RECT& place, int id, PicturePlacement placement)
    : placement_(placement) {
    const HINSTANCE instance = InstanceOf(parent);
    EnsureWindowClass(instance, PictureClassName, Procedure);
    // Win32 takes a size, not a right and bottom edge: a place of {10, 20, 110, 70} makes a box
    // 100 by 50. For a child window the menu argument carries the control id.
    CreateWindowExW(0, PictureClassName, L"", WS_CHILD | WS_VISIBLE, place.left, place.top,
                    place.right - place.left, place.bottom - place.top, parent,
                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, this);
}

void PictureBox::SetPicture(Bitmap picture) {
    picture_ = std::move(picture);
    // No erasing is asked for, because Paint covers the whole box itself.
    InvalidateRect(Handle(), nullptr, FALSE);
}

// Worked out afresh on each call, so it follows the box's current size and picture. A client
// rectangle starts at (0, 0), which makes right and bottom its width and height.
POINT PictureBox::PictureOffset() const {
    if (placement_ == PicturePlacement::TopLeft) return {0, 0};
    RECT box;
    GetClientRect(Handle(), &box);
    const core::PlateOffset offset =
        core::CentredOffset(box.right, box.bottom, picture_.Width(), picture_.Height());
    return {offset.X, offset.Y};
}

void PictureBox::Paint(HDC dc) const {
    RECT box;
    GetClientRect(Handle(), &box);
    // Saves the clip region that is narrowed below; a WM_PRINTCLIENT context belongs to the sender
    // and must go back as it came.
    const int saved = SaveDC(dc);
    if (!picture_.Empty()) {
        const POINT at = PictureOffset();
        HDC pictureDc = CreateCompatibleDC(dc);
        const HGDIOBJ previous = SelectObject(pictureDc, picture_.Handle());
        // Unscaled; the device context cuts what lies outside the box.
        BitBlt(dc, at.x, at.y, picture_.Width(), picture_.Height(), pictureDc, 0, 0, SRCCOPY);
        // The picture must be deselected before the context goes, as GDI does not delete a bitmap
        // that is still selected into one.
        SelectObject(pictureDc, previous);
        DeleteDC(pictureDc);
        // Keeps the background fill off the picture, so neither is painted over the other and the
        // box does not flicker. A 40 x 20 picture at (30, 20) excludes x 30 to 69 and y 20 to 39.
        ExcludeClipRect(dc, at.x, at.y, at.x + picture_.Width(), at.y + picture_.Height());
    }
    FillWithWindowBackground(Handle(), dc, box);
    RestoreDC(dc, saved);
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_ERASEBKGND:
            return 1;  // painted whole in WM_PAINT
        case WM_PAINT: {
            PAINTSTRUCT paint;
            // BeginPaint also validates the update region; without it Windows would keep sending
            // WM_PAINT.
            HDC dc = BeginPaint(Handle(), &paint);
            Paint(dc);
            EndPaint(Handle(), &paint);
            return 0;
        }
        case WM_PRINTCLIENT:
            // The sender supplies the context here, so there is no BeginPaint or EndPaint.
            Paint(reinterpret_cast<HDC>(wParam));
            return 0;
        default:
            return DefWindowProcW(Handle(), message, wParam, lParam);
    }
}

}  // namespace win32
