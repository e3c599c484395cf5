#pragma once

#include <windows.h>

#include <cstdint>

// A decoded picture: a 32-bit top-down DIB section (blue, green, red, alpha per pixel, alpha
// premultiplied) of the picture's natural size, owned and deleted with this object.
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
