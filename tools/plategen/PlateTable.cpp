/*
 * Formats analysis results as lines of text, without line ends, for two tables: one on dot
 * separation and one on contrast by observer. Each header belongs to one row function, so a column
 * added or moved in one has to be changed in the other too.
 */
#include "tools/plategen/PlateTable.h"

#include <cstdio>

#include "tools/plategen/PlateDesign.h"

namespace plategen {

std::string PlateTableHeader() {
    std::string header = "plate  dots(f/g)   dE*ab";
    // PlateTableRow walks the same list, which keeps each name over its own model's number.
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
                  separation.groundDots, separation.contrast.normal);
    std::string row = start;
    for (VisionModel model : AllVisionModels()) {
        char column[16];
        // Throws std::out_of_range if the separation has no entry for a model; AnalysePlate fills
        // one for each model in this list.
        std::snprintf(column, sizeof column, "  %8.3f", separation.accuracy.at(model));
        row += column;
    }
    return row;
}

std::string SeverityText(int severityTenths) {
    // Catches the value one past the last step, which VanishingSeverity returns when no step falls
    // below the limit.
    if (severityTenths > core::SeverityTenths) return "never";
    char text[8];
    std::snprintf(text, sizeof text, "%.1f", severityTenths / 10.0);
    return text;
}

std::string ContrastTableHeader() {
    return "plate  kind         grade  normal  protan  deutan  tritan  protan-V  deutan-V";
}

std::string ContrastTableRow(int plateNumber, const PlateContrasts& contrast) {
    // Throws for a number outside the test, so a row can be made only for a real plate.
    const PlateDesign design = DesignOfPlate(plateNumber);
    // Grade 0 marks the kinds of plate that have no grade.
    const std::string grade = design.grade > 0 ? std::to_string(design.grade) : "-";
    char row[128];
    std::snprintf(row, sizeof row, "%5d  %-11s  %5s  %6.1f  %6s  %6s  %6.1f  %8.1f  %8.1f",
                  plateNumber, KindName(design.kind).c_str(), grade.c_str(), contrast.normal,
                  SeverityText(VanishingSeverity(contrast.protan)).c_str(),
                  SeverityText(VanishingSeverity(contrast.deutan)).c_str(), contrast.tritan,
                  contrast.protanVienot, contrast.deutanVienot);
    return row;
}

}  // namespace plategen
