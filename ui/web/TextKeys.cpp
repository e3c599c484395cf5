/*
 * Carries the program's words into a flat table of keyed texts, and from such a table back into
 * the core's structures. ProgramTextTable gathers them from the core, the window's definition and
 * the built-in plates' options; TestTextsOf, FindingWordsOf and ViewingGuidanceOf fill the
 * structures from a given table. The test's messages and the finding's words run over the same
 * constant lists in both directions, so a key is written and read under one spelling. The options'
 * labels have no such list: their keys are composed from the plate and option numbers and parsed
 * apart again.
 */
#include "ui/web/TextKeys.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <optional>
#include <system_error>
#include <tuple>

#include "core/BuiltInBank.h"
#include "core/FilledText.h"
#include "core/PlateSizes.h"
#include "form/FormDefinition.h"
#include "form/ShownContent.h"

namespace web {

namespace {

// Ties a key to the member that holds its text. Put reads through the member pointer and Take
// writes through it, so a new text needs one line in a list to travel both ways.
template <typename Words>
struct Binding {
    const char* key;
    std::string Words::*text;
};

constexpr Binding<core::TestTexts> TestTextKeys[] = {
    {"test.progress", &core::TestTexts::progress},
    {"test.count", &core::TestTexts::count},
    {"test.finished", &core::TestTexts::finished},
    {"result.summary", &core::TestTexts::summary},
};
// By core::Verdict.
constexpr const char* VerdictKeys[] = {"verdict.colourDeficient", "verdict.normal",
                                       "verdict.perfect"};

constexpr Binding<core::FindingWords> FindingKeys[] = {
    {"finding.heading", &core::FindingWords::heading},
    {"finding.noneFound", &core::FindingWords::noneFound},
    {"finding.unreliable", &core::FindingWords::unreliable},
    {"finding.typed", &core::FindingWords::typed},
    {"finding.unreliableCaution", &core::FindingWords::unreliableCaution},
    {"finding.yellowBlueCaution", &core::FindingWords::yellowBlueCaution},
    {"finding.notice", &core::FindingWords::notice},
    {"followUp.invitation", &core::FindingWords::followUpInvitation},
    {"followUp.caption", &core::FindingWords::followUpCaption},
    {"measured.noneFound", &core::FindingWords::measuredNoneFound},
    {"measured.unreliable", &core::FindingWords::measuredUnreliable},
    {"measured.typed", &core::FindingWords::measuredTyped},
    {"measured.severity", &core::FindingWords::severity},
};
// By core::LikelyType and core::LikelyExtent; none for the values that have no words.
constexpr const char* TypeKeys[] = {
    "", "type.protan", "type.deutan", "type.yellowBlue", "type.unclear", ""};
// The position is the enumerator's value, so the order here must follow the enumeration's.
constexpr const char* ExtentKeys[] = {"", "extent.mild", "extent.moderate", "extent.strong"};

constexpr std::string_view OptionLabelKeyStart = "plate";
constexpr std::string_view OptionLabelKeyMiddle = ".option";

// Both numbers count from 1, as they do in the key.
struct OptionPlace {
    int plateNumber;
    int option;
};

// Reads a number from the front of `text`, which it leaves behind the number.
std::optional<int> TakeNumber(std::string_view& text) {
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Without a number in front, or with one too large for int, `text` is left untouched.
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(static_cast<std::size_t>(end - text.data()));
    return number;
}

// The plate and option that the key of an option's label names (OptionLabelKey); nothing for
// any other key, or for a place the test does not have.
std::optional<OptionPlace> OptionLabelPlace(std::string_view key) {
    if (!key.starts_with(OptionLabelKeyStart)) return std::nullopt;
    key.remove_prefix(OptionLabelKeyStart.size());
    // This also drops "plate.description", which shares the start but has no number after it. From
    // "plate12.option3" it takes 12 and leaves ".option3".
    const std::optional<int> plateNumber = TakeNumber(key);
    if (!plateNumber || !key.starts_with(OptionLabelKeyMiddle)) return std::nullopt;
    key.remove_prefix(OptionLabelKeyMiddle.size());
    const std::optional<int> option = TakeNumber(key);
    // The key must end with the option's number, so "plate3.option2x" names no place.
    if (!option || !key.empty()) return std::nullopt;
    // Numbers with a minus sign parse too, so the lower bounds matter as much as the upper ones:
    // the caller subtracts 1 and uses the results as indexes.
    if (*plateNumber < 1 || *plateNumber > core::PlateCount || *option < 1 ||
        *option > static_cast<int>(std::tuple_size_v<core::Options>)) {
        return std::nullopt;
    }
    return OptionPlace{*plateNumber, *option};
}

constexpr const char* GuidanceRequestKey = "guidance.request";
constexpr const char* GuidanceDetailsLabelKey = "guidance.detailsLabel";
// Takes an index from 0 and numbers the key from 1: the first paragraph is "guidance.details.1".
std::string GuidanceDetailKey(std::size_t paragraph) {
    return "guidance.details." + std::to_string(paragraph + 1);
}

// A caption the test shows as it is in every language: digits and Latin letters.
bool ShownAsItIs(const std::string& caption) {
    // Every byte of a non-ASCII character in UTF-8 is 0x80 or above. The cast is needed because a
    // signed char would make such bytes negative and let them pass. An empty caption passes as
    // well.
    return std::all_of(caption.begin(), caption.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <typename Words, std::size_t N>
void Put(TextTable& table, const Binding<Words> (&bindings)[N], const Words& words) {
    for (const auto& binding : bindings) table[binding.key] = words.*binding.text;
}

template <typename Words, std::size_t N>
void Take(const TextTable& table, const Binding<Words> (&bindings)[N], Words& words) {
    for (const auto& binding : bindings) words.*binding.text = TextOf(table, binding.key);
}

template <std::size_t N, std::size_t M>
void PutEach(TextTable& table, const char* const (&keys)[N],
             const std::array<std::string, M>& words) {
    // Stops the build when the words gain or lose a value and the list of keys does not follow.
    static_assert(N == M);
    for (std::size_t i = 0; i < N; ++i) {
        if (*keys[i] != '\0') table[keys[i]] = words[i];
    }
}

template <std::size_t N, std::size_t M>
void TakeEach(const TextTable& table, const char* const (&keys)[N],
              std::array<std::string, M>& words) {
    static_assert(N == M);
    for (std::size_t i = 0; i < N; ++i) {
        // A value without a key gets an empty text and is not looked up, since PutEach writes no
        // entry for it.
        words[i] = *keys[i] == '\0' ? std::string() : TextOf(table, keys[i]);
    }
}

void PutControls(TextTable& table) {
    for (const form::Control& control : form::Controls()) {
        // A control without a caption gets no key. Code that reads the table has to make the same
        // test before looking the caption up, as CaptionOf in PageTexts.cpp does.
        if (*control.Caption != '\0') table[CaptionKey(control.Name)] = control.Caption;
        if (*control.AccessibleName != '\0') {
            table[AccessibleNameKey(control.Name)] = control.AccessibleName;
        }
    }
    table[std::string(ExplanationKey)] = form::ContentShown(form::Content::Explanation).Text;
    // Only the description is filled in here. The plate's number differs from plate to plate and
    // is put in when the text is used.
    table[std::string(PlateDescriptionKey)] =
        core::FilledText(form::PlateDescriptionPattern,
                         {{"description", form::ControlNamed("Image1").AccessibleDescription}});
}

void PutOptionLabels(TextTable& table) {
    const std::vector<core::Options>& options = core::BuiltInPlateOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        for (std::size_t k = 0; k < options[i].size(); ++k) {
            // Captions in plain ASCII get no entry, so a table lists labels for just some of the
            // options.
            if (ShownAsItIs(options[i][k])) continue;
            // Indexes from 0 become numbers from 1: i = 6 and k = 0 give "plate7.option1".
            table[OptionLabelKey(static_cast<int>(i) + 1, static_cast<int>(k) + 1)] = options[i][k];
        }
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
    return std::string(OptionLabelKeyStart) + std::to_string(plateNumber) +
           std::string(OptionLabelKeyMiddle) + std::to_string(option);
}

// Defines the full set of keys that the functions below look up. A text added to one side by hand,
// such as the guidance's, must be added to the other as well.
TextTable ProgramTextTable() {
    TextTable table;
    const core::TestTexts& test = core::ProgramTestTexts();
    Put(table, TestTextKeys, test);
    PutEach(table, VerdictKeys, test.verdicts);
    const core::FindingWords& finding = core::ProgramFindingWords();
    Put(table, FindingKeys, finding);
    PutEach(table, TypeKeys, finding.types);
    PutEach(table, ExtentKeys, finding.extents);
    const core::ViewingGuidance& guidance = core::ViewingGuidanceText();
    table[GuidanceRequestKey] = guidance.request;
    table[GuidanceDetailsLabelKey] = guidance.detailsLabel;
    for (std::size_t i = 0; i < guidance.details.size(); ++i) {
        table[GuidanceDetailKey(i)] = guidance.details[i];
    }
    PutControls(table);
    PutOptionLabels(table);
    return table;
}

core::TestTexts TestTextsOf(const TextTable& table) {
    core::TestTexts texts;
    Take(table, TestTextKeys, texts);
    TakeEach(table, VerdictKeys, texts.verdicts);
    // The labels are taken as the table lists them rather than looked up option by option:
    // reading the bank's options and making each option's key cost the page's start several
    // milliseconds. That the table names every option that needs a label, the build checks.
    for (auto entry = table.lower_bound(OptionLabelKeyStart);
         entry != table.end() && entry->first.starts_with(OptionLabelKeyStart); ++entry) {
        // The range holds whatever starts with "plate", so keys that are not an option's label are
        // passed over here.
        const std::optional<OptionPlace> place = OptionLabelPlace(entry->first);
        if (!place) continue;
        const auto plate = static_cast<std::size_t>(place->plateNumber);
        // Keys are ordered as text, so "plate10.option1" comes before "plate2.option1" and the
        // plates do not arrive in rising order. The list therefore only ever grows. It ends at the
        // highest plate that has a label, may be empty, and leaves options without an entry at
        // their default.
        if (texts.optionLabels.size() < plate) texts.optionLabels.resize(plate);
        texts.optionLabels[plate - 1][static_cast<std::size_t>(place->option - 1)] = entry->second;
    }
    return texts;
}

core::FindingWords FindingWordsOf(const TextTable& table) {
    core::FindingWords words;
    Take(table, FindingKeys, words);
    TakeEach(table, TypeKeys, words.types);
    TakeEach(table, ExtentKeys, words.extents);
    return words;
}

core::ViewingGuidance ViewingGuidanceOf(const TextTable& table) {
    core::ViewingGuidance guidance;
    guidance.request = TextOf(table, GuidanceRequestKey);
    guidance.detailsLabel = TextOf(table, GuidanceDetailsLabelKey);
    // The number of paragraphs comes from the program's own guidance, not from the table, so each
    // language's table must split its details into as many paragraphs; further ones are not read.
    for (std::size_t i = 0; i < core::ViewingGuidanceText().details.size(); ++i) {
        guidance.details.push_back(TextOf(table, GuidanceDetailKey(i)));
    }
    return guidance;
}

}  // namespace web
