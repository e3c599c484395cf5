// Prints the confusion table docs/plates.md shows: what the assessment makes of a thousand
// seeded runs of each simulated observer, in per cent of the runs.

#include <iostream>

#include "tests/core/SimulatedRuns.h"

int main() {
    std::cout << core::ConfusionTable();
    return 0;
}
