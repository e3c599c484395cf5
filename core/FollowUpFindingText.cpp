#include "core/FollowUpFindingText.h"

#include <cstdio>

#include "core/FilledText.h"

namespace core {

namespace {

std::string SeverityWords(double severity, const FindingWords& words) {
    if (severity < 0) return "";
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", severity);
    return FilledText(words.severity, {{"severity", number}});
}

std::string MeasuredTypeAndExtentSentence(const FollowUpFinding& finding,
                                          const FindingWords& words) {
    if (finding.type == LikelyType::None) return words.measuredNoneFound;
    if (finding.type == LikelyType::Unreliable) return words.measuredUnreliable;
    return FilledText(words.measuredTyped, {{"type", TypeText(finding.type, words)},
                                            {"extent", ExtentText(finding.extent, words)},
                                            {"severity", SeverityWords(finding.severity, words)}});
}

}  // namespace

FindingText FindingTextOf(const FollowUpFinding& finding, const FindingWords& words) {
    // The plates' finding words the same cases alike: its caution for answers that fit no
    // colour vision and for a yellow-blue finding, and its notice, are reused as they are.
    Assessment alike;
    alike.type = finding.type;
    alike.extent = finding.extent;
    FindingText text = FindingTextOf(alike, words);
    text.finding = MeasuredTypeAndExtentSentence(finding, words);
    return text;
}

}  // namespace core
