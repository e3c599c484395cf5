#include "core/FindingText.h"

#include <cstddef>

#include "core/FilledText.h"

namespace core {

namespace {

std::string TypeAndExtentSentence(const Assessment& assessment, const FindingWords& words) {
    if (assessment.type == LikelyType::None) return words.noneFound;
    if (assessment.type == LikelyType::Unreliable) return words.unreliable;
    return FilledText(words.typed, {{"type", TypeText(assessment.type, words)},
                                    {"extent", ExtentText(assessment.extent, words)}});
}

std::string CautionOf(LikelyType type, const FindingWords& words) {
    switch (type) {
        case LikelyType::Unreliable:
            return words.unreliableCaution;
        case LikelyType::YellowBlue:
            return words.yellowBlueCaution;
        default:
            return "";
    }
}

bool FollowUpTellsApart(LikelyType type) {
    return type == LikelyType::Protan || type == LikelyType::Deutan || type == LikelyType::Unclear;
}

// A value outside the enum, which only a cast can make, has no words.
template <std::size_t N, typename Enum>
std::string WordOf(const std::array<std::string, N>& words, Enum value) {
    const auto i = static_cast<std::size_t>(value);
    return i < N ? words[i] : "";
}

}  // namespace

std::string TypeText(LikelyType type, const FindingWords& words) {
    return WordOf(words.types, type);
}

std::string ExtentText(LikelyExtent extent, const FindingWords& words) {
    return WordOf(words.extents, extent);
}

FindingText FindingTextOf(const Assessment& assessment, const FindingWords& words) {
    const std::string caution = CautionOf(assessment.type, words);
    return {words.heading, TypeAndExtentSentence(assessment, words), caution, words.notice,
            !caution.empty()};
}

FollowUpOfferText FollowUpOfferOf(const Assessment& assessment, const FindingWords& words) {
    FollowUpOfferText offer;
    if (FollowUpTellsApart(assessment.type)) offer.invitation = words.followUpInvitation;
    if (assessment.type != LikelyType::Unreliable) offer.caption = words.followUpCaption;
    return offer;
}

}  // namespace core
