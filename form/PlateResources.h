#pragma once

#include <string>

namespace form {

// Name of the resource plate n is stored under: the plate prefix and n in decimal, e.g.
// "JpgImage_7". Resources are found whatever the letter case of their names.
std::string PlateResourceName(int plateNumber);

struct Offset {
    int X;
    int Y;
    friend bool operator==(const Offset&, const Offset&) = default;
};

// Where the plate box draws a picture so that it sits in the middle: half of (box - picture)
// on each axis, truncated toward zero. A picture larger than the box gets a negative offset
// and is cut at both edges, one row or column more at the bottom or right when the excess is
// odd.
Offset CentredOffset(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight);

}  // namespace form
