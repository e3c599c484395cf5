#pragma once

// Number of test plates and the pixel size of each; plate numbers run from 1.
constexpr int PlateCount = 36;

struct PlateSize {
    int width;
    int height;
};

// Throws std::out_of_range for a number outside 1..PlateCount.
PlateSize PlateSizeOf(int plateNumber);
