#pragma once

#include <QImage>
#include <string>
#include <vector>

namespace resources {

// The texts of all QR codes a scanner finds in `picture`.
std::vector<std::string> DecodeQrCodes(const QImage& picture);

}  // namespace resources
