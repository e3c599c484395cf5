#pragma once

namespace core {

// Number of test plates and the pixel size of each; plate numbers run from 1.
constexpr int PlateCount = 36;

struct PlateSize {
    int width;
    int height;
};

// Throws std::out_of_range for a number outside 1..PlateCount.
PlateSize PlateSizeOf(int plateNumber);

// The window's plate box: it shows a plate at its natural size, never scaled, in the middle.
constexpr int PlateBoxWidth = 257;
constexpr int PlateBoxHeight = 193;

struct PlateOffset {
    int X;
    int Y;
    friend bool operator==(const PlateOffset&, const PlateOffset&) = default;
};

// Where a box draws a picture so that it sits in the middle: half of (box - picture) on each
// axis, truncated toward zero. A picture larger than the box gets a negative offset and is cut
// at both edges, one row or column more at the bottom or right when the excess is odd.
PlateOffset CentredOffset(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);

}  // namespace core
