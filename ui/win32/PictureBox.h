#pragma once

#include <windows.h>

#include "Bitmap.h"

// Where a picture box draws its picture.
enum class PicturePlacement {
    TopLeft,  // from the box's top-left corner (the banner, the QR code)
    Centred,  // in the middle, at form::CentredOffset (the plate box)
};

// A child window (class TImage) that shows one picture at its natural size, never scaled,
// cut at the box's edges; the rest of the box shows the window's background. The object owns
// the picture; the window belongs to its parent and goes with it.
class PictureBox {
  public:
    PictureBox(HWND parent, const RECT& place, int id, PicturePlacement placement);
    ~PictureBox();
    PictureBox(const PictureBox&) = delete;
    PictureBox& operator=(const PictureBox&) = delete;

    HWND Handle() const { return window_; }

    // Takes the picture and repaints; the previous one is discarded.
    void SetPicture(Bitmap picture);
    const Bitmap& Picture() const { return picture_; }
    // The picture's top-left corner relative to the box.
    POINT PictureOffset() const;

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HDC dc) const;

    HWND window_ = nullptr;
    PicturePlacement placement_;
    Bitmap picture_;
};
