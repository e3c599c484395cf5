#pragma once

#include <string>

#include "core/Assessment.h"

namespace core {

// What the online test tells the user after the verdict, in plain Chinese: the likely type and
// extent the assessment found, and that a screening is no diagnosis. When the answers fit no
// colour vision, or a screen filter alone could have given them, it says so and offers to take
// the test again.
struct FindingText {
    std::string heading;  // "检测分析"
    std::string finding;  // the likely type and extent, that none was found, or that none fits
    std::string caution;  // what else explains the answers and how to retake, or empty
    std::string notice;   // a screening, not a diagnosis; an eye doctor can tell for sure
    bool offerRetake = false;
};

FindingText FindingTextOf(const Assessment& assessment);

}  // namespace core
