/*
 * Maps each Content value to what a control shows: single texts go into Text, list items into
 * Lines, and the unused member stays empty.
 */
#include "form/ShownContent.h"

#include "core/BuiltInBank.h"
#include "form/WebAddresses.h"
#include "generated/BuildInfo.h"

namespace form {

ShownContent ContentShown(Content shows) {
    switch (shows) {
        case Content::VersionText:
            return {BuildInfo::VersionText, {}};
        case Content::Explanation:
            return {ColourBlindnessExplanation(), {}};
        case Content::SiteHostName:
            return {SiteHostName(BuildInfo::SiteBaseAddress), {}};
        case Content::QuestionLines:
            return {{}, core::BuiltInQuestionLines()};
        case Content::AnswerLines:
            return {{}, core::BuiltInAnswerLines()};
        case Content::None:
        case Content::BannerPicture:
        case Content::QrCodePicture:
            break;
    }
    // Reached for None and the two pictures. Without a default label, compilers can warn when a
    // new Content value has no case.
    return {};
}

}  // namespace form
