#include "PlateTable.h"

#include <cstdio>

std::string PlateTableHeader() {
    std::string header = "plate  dots(f/g)   dE*ab";
    for (VisionModel model : AllVisionModels()) {
        char column[16];
        std::snprintf(column, sizeof column, "  %8s", ShortName(model).c_str());
        header += column;
    }
    return header;
}

std::string PlateTableRow(int plateNumber, const PlateSeparation& separation) {
    char start[48];
    std::snprintf(start, sizeof start, "%5d  %4d/%-5d  %6.1f", plateNumber, separation.figureDots,
                  separation.groundDots, separation.meanDeltaE);
    std::string row = start;
    for (VisionModel model : AllVisionModels()) {
        char column[16];
        std::snprintf(column, sizeof column, "  %8.3f", separation.accuracy.at(model));
        row += column;
    }
    return row;
}
