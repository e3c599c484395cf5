/*
 * Owns one DIB section and gives direct access to its pixels. The handle and the pixel pointer
 * belong together: Windows frees the pixel memory when the handle is deleted, so both are cleared
 * or moved in one go.
 */
#include "Bitmap.h"

#include <cstring>
#include <new>
#include <utility>

Bitmap::Bitmap(int width, int height) : width_(width), height_(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // negative: top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    handle_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (handle_ == nullptr) throw std::bad_alloc();
    bits_ = static_cast<std::uint8_t*>(bits);
}

Bitmap::~Bitmap() {
    Release();
}

// The source is left empty, with a null handle, so its destructor deletes nothing.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      bits_(std::exchange(other.bits_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        // The picture held so far is deleted first, or its handle would be lost.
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
    // Rows follow each other without padding, as 32-bit pixels need none: in a picture 10 wide,
    // (2, 1) starts at byte (10 + 2) * 4 = 48. The coordinates must lie inside the picture.
    std::memcpy(&pixel, bits_ + (static_cast<std::size_t>(y) * width_ + x) * 4, 4);
    return pixel;
}

void Bitmap::Release() {
    if (handle_ != nullptr) DeleteObject(handle_);
    handle_ = nullptr;
    bits_ = nullptr;
}
