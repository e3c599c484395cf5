#pragma once

#include <array>
#include <string>

namespace core {

// The words of the findings the online test shows after the verdict (FindingText.h) and after
// the follow-up (FollowUpText.h). The program's own are Simplified Chinese
// (ProgramFindingWords); the online test hands in those of the user's language.
struct FindingWords {
    std::string heading;
    std::string noneFound;
    std::string unreliable;
    std::string typed;  // "{type}" and "{extent}": the words below
    std::string unreliableCaution;
    std::string yellowBlueCaution;
    std::string notice;
    std::string followUpInvitation;
    std::string followUpCaption;
    // After the follow-up. "{severity}": the estimated severity with one decimal.
    std::string measuredNoneFound;
    std::string measuredUnreliable;
    std::string measuredTyped;  // "{type}", "{extent}" and "{severity}": the words below
    std::string severity;
    // By LikelyType and LikelyExtent (Assessment.h); empty where the finding words it otherwise.
    std::array<std::string, 6> types;
    std::array<std::string, 4> extents;
};

const FindingWords& ProgramFindingWords();

}  // namespace core
