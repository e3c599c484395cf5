#pragma once

#include <QImage>
#include <string>

namespace picturegen {

inline constexpr int QrPictureSize = 280;
inline constexpr int QrQuietZoneModules = 4;

// A QR code of `text` on white, RGB without alpha, exactly QrPictureSize pixels square: whole
// pixels per module, at least the standard quiet zone, centred, with the program's icon as
// a small logo in the middle. Error correction is at the highest level so the code still
// reads with the logo covering part of it. Throws std::runtime_error when the text does not
// fit.
QImage PaintQrCode(const std::string& text);

}  // namespace picturegen
