#pragma once

#include <QImage>
#include <string>
#include <vector>

#include "tools/plategen/PlateContrast.h"

namespace plategen {

// How many plates are readable (contrast at least ReadableFrom) and how many have not yet
// vanished (at least VanishesBelow) at each severity from 0 (normal vision) to 1.0, for
// protan and deutan observers, drawn as a line chart with the verdicts' score bands. A plate
// drawn in parts counts by its faintest part, which decides whether the whole figure is read.
QImage DrawSeverityPlot(const std::vector<PlateContrasts>& plates);

// Plates whose contrast at severity `tenths` (0: normal vision) is at least `threshold`.
int PlatesAtLeast(const std::vector<PlateContrasts>& plates, RedGreenType type, int tenths,
                  double threshold);

// Per severity and type: plates readable, uncertain and vanished, the score to expect (an
// uncertain plate read half the time, a vanished one guessed among three readings) and the
// verdict that score gets (36 right: flawless; 34 or 35: normal; fewer: colour-weak).
std::string SeverityBandTable(const std::vector<PlateContrasts>& plates);

}  // namespace plategen
