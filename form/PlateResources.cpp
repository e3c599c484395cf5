#include "PlateResources.h"

#include "BuildInfo.h"

namespace form {

std::string PlateResourceName(int plateNumber) {
    return BuildInfo::PlateResourcePrefix + std::to_string(plateNumber);
}

Offset CentredOffset(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
    // Integer division in C++ truncates toward zero, as the placement requires.
    return {(boxWidth - pictureWidth) / 2, (boxHeight - pictureHeight) / 2};
}

}  // namespace form
