#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "ui/win32/Win32Utilities.h"

// The pictures of the Windows program: decoding them from the program's resources with the
// Windows Imaging Component, which ships with Windows (no image library is linked in), and the
// picture boxes that show them, among them the plate box.
namespace win32 {

// A decoded picture: a 32-bit top-down DIB section (blue, green, red, alpha per pixel) of the
// picture's natural size, owned and deleted with this object.
class Bitmap {
  public:
    Bitmap() = default;
    // Makes a width x height bitmap; its pixels start out zero. Throws std::bad_alloc when the
    // system cannot make it.
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    HBITMAP Handle() const { return handle_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return handle_ == nullptr; }

    // Rows of Width() pixels, top row first, 4 bytes a pixel.
    std::uint8_t* Bits() { return bits_; }
    const std::uint8_t* Bits() const { return bits_; }
    // The pixel at (x, y) as 0xAARRGGBB.
    std::uint32_t Pixel(int x, int y) const;

  private:
    void Release();

    HBITMAP handle_ = nullptr;
    std::uint8_t* bits_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

enum class PictureFormat { Jpeg, Gif, Png };

// Decodes a picture file held in memory into a bitmap of its natural size (the first frame of
// an animated GIF). Only the given format is tried: data of another kind is refused, not
// guessed at. Throws PictureDataError naming `resourceName` when the data cannot be decoded.
Bitmap DecodePicture(std::span<const std::byte> data, PictureFormat format,
                     const std::string& resourceName);

// A picture carried as a raw-data resource in the program's own module, decoded. Throws
// ResourceNotFoundError when there is no such resource and PictureDataError when it cannot be
// decoded as `format`; both name the resource.
Bitmap LoadPictureResource(const std::string& name, PictureFormat format);

// Plate n, the JPEG resource form::PlateResourceName(n), with the same errors.
Bitmap LoadPlate(int plateNumber);

// The window class of the picture boxes.
inline constexpr const wchar_t* PictureClassName = L"TImage";

// Where a picture box draws its picture.
enum class PicturePlacement {
    TopLeft,  // from the box's top-left corner (the banner, the QR code)
    Centred,  // in the middle, at core::CentredOffset (the plate box)
};

// A child window (class TImage) that shows one picture at its natural size, never scaled,
// cut at the box's edges; the rest of the box shows the window's background. The object owns
// the picture; the window belongs to its parent and goes with it.
class PictureBox : public WindowObject<PictureBox> {
  public:
    PictureBox(HWND parent, const RECT& place, int id, PicturePlacement placement);

    // Takes the picture and repaints; the previous one is discarded.
    void SetPicture(Bitmap picture);
    const Bitmap& Picture() const { return picture_; }
    // The picture's top-left corner relative to the box.
    POINT PictureOffset() const;

  private:
    friend class WindowObject<PictureBox>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    PicturePlacement placement_;
    Bitmap picture_;
};

}  // namespace win32
