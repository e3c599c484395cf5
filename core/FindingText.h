#pragma once

#include <string>

#include "Assessment.h"

// What the online test tells the user after the verdict, in plain Chinese: the likely type and
// extent the assessment found, and that a screening is no diagnosis.
struct FindingText {
    std::string heading;  // "检测分析"
    std::string finding;  // the likely type and extent, or that none was found
    std::string notice;   // a screening, not a diagnosis; an eye doctor can tell for sure
};

FindingText FindingTextOf(const Assessment& assessment);
