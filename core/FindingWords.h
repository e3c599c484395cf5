#pragma once

#include <array>
#include <string>

namespace core {

// The words of the findings the online test shows after the verdict (FindingText.h) and after
// the follow-up (FollowUpFindingText.h), in the user's language. The core decides which of them
// a finding says; the words themselves are the page's, from its language's text table
// (ui/web/TextTableWords.h), since no desktop window shows a finding.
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

}  // namespace core
