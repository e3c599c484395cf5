#pragma once

#include <string>

#include "Bitmap.h"
#include "PictureDecoder.h"

// Pictures carried as raw-data resources in the program's own module.

// Plate n, the JPEG resource "JpgImage_" + n, decoded at its natural size. Throws
// ResourceNotFoundError when there is no such resource and PictureDataError when it is no
// decodable JPEG; both name the resource.
Bitmap LoadPlate(int plateNumber);

// Any picture resource of a known format, with the same errors.
Bitmap LoadPictureResource(const std::string& name, PictureFormat format);

// Where a picture is drawn so that it sits in the middle of a box: half of (box - picture) on
// each axis, truncated toward zero. A picture larger than the box gets a negative offset, so
// it loses one row (column) more at the bottom (right) when the excess is odd.
POINT CentredOffset(SIZE box, SIZE picture);
