#pragma once

#include <QImage>
#include <string>
#include <vector>

// The texts of all QR codes a scanner finds in `picture`.
std::vector<std::string> DecodeQrCodes(const QImage& picture);
