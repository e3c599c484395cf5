#pragma once

#include <string>

#include "core/Assessment.h"
#include "core/FindingWords.h"

namespace core {

// What the online test tells the user after the verdict, in plain words: the likely type and
// extent the assessment found, and that a screening is no diagnosis. When the answers fit no
// colour vision, or a screen filter alone could have given them, it says so and offers to take
// the test again. It says so in the words it is given (FindingWords.h).
struct FindingText {
    std::string heading;
    std::string finding;  // the likely type and extent, that none was found, or that none fits
    std::string caution;  // what else explains the answers and how to retake, or empty
    std::string notice;   // a screening, not a diagnosis; an eye doctor can tell for sure
    bool offerRetake = false;
};

FindingText FindingTextOf(const Assessment& assessment, const FindingWords& words);

// The type and the extent as a finding names them, e.g. "red deficiency (protanomaly or
// protanopia)" and "mild"; empty for the type None and Unreliable, which the finding words
// otherwise, and for the extent NoneFound.
std::string TypeText(LikelyType type, const FindingWords& words);
std::string ExtentText(LikelyExtent extent, const FindingWords& words);

// What the result page says of the follow-up (FollowUp.h) beside the plates' finding.
struct FollowUpOfferText {
    // Why to take it: only with a finding of a red-green type or one that cannot tell which,
    // since those are what the follow-up tells apart; empty otherwise.
    std::string invitation;
    // The caption of what starts it: for anyone who asks, but not after answers that fit no
    // colour vision, where a retake of the plates comes first; empty then.
    std::string caption;
};

FollowUpOfferText FollowUpOfferOf(const Assessment& assessment, const FindingWords& words);

}  // namespace core
