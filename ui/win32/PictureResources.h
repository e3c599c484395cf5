#pragma once

#include <string>

#include "Bitmap.h"
#include "PictureDecoder.h"

// Pictures carried as raw-data resources in the program's own module. Where the plate box
// draws a plate is form::CentredOffset.

// Plate n, the JPEG resource "JpgImage_" + n, decoded at its natural size. Throws
// ResourceNotFoundError when there is no such resource and PictureDataError when it is no
// decodable JPEG; both name the resource.
Bitmap LoadPlate(int plateNumber);

// Any picture resource of a known format, with the same errors.
Bitmap LoadPictureResource(const std::string& name, PictureFormat format);
