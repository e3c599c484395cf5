/*
 * Builds the text keys that depend on a control, plate or option, takes an option label's key
 * apart again, and lists the fixed keys declared in the header. OptionLabelKey and
 * OptionLabelPlace share the same two constant pieces, so a place the test has survives being
 * written and read back. DeclaredTextKeys passes single keys and whole families through AddEach,
 * which copies them into one list.
 */
#include "ui/web/TextKeys.h"

#include <charconv>
#include <cstddef>
#include <initializer_list>
#include <system_error>
#include <tuple>

#include "core/PlateSizes.h"
#include "core/QuestionBank.h"

namespace web {

namespace {

constexpr std::string_view OptionLabelKeyMiddle = ".option";

// Reads a number from the front of `text`, which it leaves behind the number.
std::optional<int> TakeNumber(std::string_view& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // No number at the front, or one too large for an int, is an error, and the text is then left
    // as it was. A minus sign is read as part of the number, so the caller has to check the range.
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

template <typename Keys>
void AddEach(std::vector<std::string>& keys, const Keys& family) {
    for (const std::string_view key : family) {
        // TypeKeys and ExtentKeys hold empty places for values without a key of their own; these
        // must not enter the list.
        if (!key.empty()) keys.emplace_back(key);
    }
}

}  // namespace

std::string CaptionKey(std::string_view control) {
    return "control." + std::string(control) + ".caption";
}

std::string AccessibleNameKey(std::string_view control) {
    return "control." + std::string(control) + ".name";
}

std::string OptionLabelKey(int plateNumber, int option) {
    // Plate 7 and option 2 give "plate7.option2". The numbers are not checked here, only when a
    // key is read back.
    return std::string(OptionLabelKeyStart) + std::to_string(plateNumber) +
           std::string(OptionLabelKeyMiddle) + std::to_string(option);
}

// Works from the front, cutting off each piece once it has matched: "plate7.option2" leaves
// "7.option2", ".option2", "2" and then nothing.
std::optional<OptionPlace> OptionLabelPlace(std::string_view key) {
    if (!key.starts_with(OptionLabelKeyStart)) return std::nullopt;
    key.remove_prefix(OptionLabelKeyStart.size());
    const std::optional<int> plateNumber = TakeNumber(key);
    // "plate.description" begins the same way but has no number next, so it drops out here.
    if (!plateNumber || !key.starts_with(OptionLabelKeyMiddle)) return std::nullopt;
    key.remove_prefix(OptionLabelKeyMiddle.size());
    const std::optional<int> option = TakeNumber(key);
    // Anything left behind the option's number makes it another key, as in "plate7.option2x".
    if (!option || !key.empty()) return std::nullopt;
    // Both numbers count from 1. The option's upper bound is the size of core::Options, so it
    // follows that type when it changes.
    if (*plateNumber < 1 || *plateNumber > core::PlateCount || *option < 1 ||
        *option > static_cast<int>(std::tuple_size_v<core::Options>)) {
        return std::nullopt;
    }
    return OptionPlace{*plateNumber, *option};
}

// Keys built from arguments, for controls and option labels, are not added here. A new single
// constant has to be entered by hand, while a new member of a listed family is picked up by its
// loop.
std::vector<std::string> DeclaredTextKeys() {
    std::vector<std::string> keys;
    // The list's type is spelled out because a template parameter cannot be deduced from bare
    // braces.
    AddEach(keys, std::initializer_list<std::string_view>{
                      ExplanationKey,
                      PlateDescriptionKey,
                      TestProgressKey,
                      TestCountKey,
                      TestFinishedKey,
                      ResultSummaryKey,
                      PlateFailedKey,
                      RetryKey,
                      MessageOkKey,
                      ModuleFailedKey,
                      StorageUnavailableKey,
                      FindingHeadingKey,
                      FindingNoneFoundKey,
                      FindingUnreliableKey,
                      FindingTypedKey,
                      FindingUnreliableCautionKey,
                      FindingYellowBlueCautionKey,
                      FindingNoticeKey,
                      FollowUpInvitationKey,
                      FollowUpCaptionKey,
                      MeasuredNoneFoundKey,
                      MeasuredUnreliableKey,
                      MeasuredTypedKey,
                      MeasuredSeverityKey,
                      GuidanceRequestKey,
                      GuidanceDetailsLabelKey,
                      FollowUpHeadingKey,
                      RingInstructionKey,
                      BrightnessInstructionKey,
                      CannotSeeKey,
                      RingPictureKey,
                      BrightnessPictureKey,
                      PatchLeftKey,
                      PatchRightKey,
                      PatchUpperKey,
                      PatchLowerKey,
                      FollowUpProgressKey,
                      ChartTitleKey,
                      ChartNormalKey,
                      ChartMeasuredKey,
                      ChartReferenceKey,
                      ThresholdKey,
                      ThresholdMeasuredKey,
                      ThresholdAtLimitKey,
                      ThresholdNormalKey,
                      BrightnessNameKey,
                      BrightnessMeasuredKey,
                      NotPinnedDownKey,
                      NoBandKey,
                      ReferenceKey,
                      ReferenceAtLimitKey,
                      FollowUpRetakeKey,
                      FollowUpBackKey,
                      FollowUpDiscardedKey,
                      ShortNameKey,
                  });
    AddEach(keys, VerdictKeys);
    AddEach(keys, TypeKeys);
    AddEach(keys, ExtentKeys);
    AddEach(keys, GuidanceDetailKeys);
    for (const GapSideKeys& side : {GapUpKeys, GapRightKeys, GapDownKeys, GapLeftKeys}) {
        AddEach(keys, std::initializer_list<std::string_view>{side.caption, side.name});
    }
    AddEach(keys, DirectionKeys);
    AddEach(keys, SiteLayoutKeys);
    AddEach(keys, PageScriptKeys);
    return keys;
}

}  // namespace web
