#pragma once

#include <cstddef>
#include <span>
#include <string>

#include "Bitmap.h"

enum class PictureFormat { Jpeg, Gif, Png };

// Decodes a picture file held in memory with the Windows Imaging Component, which ships with
// Windows, into a bitmap of its natural size (the first frame of an animated GIF). Only the
// given format is tried: data of another kind is refused, not guessed at. Throws
// PictureDataError naming `resourceName` when the data cannot be decoded.
Bitmap DecodePicture(std::span<const std::byte> data, PictureFormat format,
                     const std::string& resourceName);
