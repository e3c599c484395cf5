#include "core/PlateSizes.h"

#include <array>
#include <stdexcept>
#include <string>

namespace core {

PlateSize PlateSizeOf(int plateNumber) {
    static constexpr std::array<PlateSize, PlateCount> sizes{{
        {131, 132}, {151, 113}, {151, 151}, {150, 108}, {150, 106}, {151, 151},
        {150, 105}, {150, 102}, {150, 108}, {150, 111}, {150, 112}, {150, 112},
        {157, 107}, {154, 116}, {150, 112}, {150, 112}, {150, 150}, {152, 152},
        {154, 116}, {151, 151}, {157, 107}, {150, 150}, {157, 107}, {158, 106},
        {219, 215}, {221, 224}, {221, 221}, {215, 214}, {221, 219}, {223, 223},
        {223, 220}, {221, 219}, {221, 219}, {216, 223}, {216, 216}, {214, 216},
    }};
    if (plateNumber < 1 || plateNumber > PlateCount) {
        throw std::out_of_range("no plate " + std::to_string(plateNumber));
    }
    return sizes[plateNumber - 1];
}

PlateOffset CentredOffset(int boxWidth, int boxHeight, int pictureWidth, int pictureHeight) {
    // Integer division in C++ truncates toward zero, as the placement requires.
    return {(boxWidth - pictureWidth) / 2, (boxHeight - pictureHeight) / 2};
}

}  // namespace core
