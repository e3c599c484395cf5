/*
 * Copies the viewing guidance out of a language's table, its paragraphs in the order of
 * GuidanceDetailKeys; a missing key throws TextOf's std::out_of_range.
 */
#include "ui/web/ViewingGuidance.h"

#include <string_view>

#include "ui/web/TextKeys.h"

namespace web {

ViewingGuidance ViewingGuidanceOf(const TextTable& table) {
    ViewingGuidance guidance;
    guidance.request = TextOf(table, GuidanceRequestKey);
    guidance.detailsLabel = TextOf(table, GuidanceDetailsLabelKey);
    for (const std::string_view key : GuidanceDetailKeys) {
        guidance.details.push_back(TextOf(table, key));
    }
    return guidance;
}

}  // namespace web
