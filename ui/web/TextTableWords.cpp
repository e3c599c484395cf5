/*
 * Carries texts between a language's table and the word structs of the test and the findings.
 * Lists pair a key with the struct member it belongs to, and writing and reading the test's
 * messages use the same list, so the two directions agree. ProgramTextTable builds a table from
 * the program's own texts, while TestTextsOf and FindingWordsOf fill structs from one. A listed
 * key that the table lacks ends the reading with TextOf's std::out_of_range; option labels are
 * taken only as far as the table has them.
 */
#include "ui/web/TextTableWords.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/BuiltInBank.h"
#include "core/FilledText.h"
#include "form/FormDefinition.h"
#include "form/ShownContent.h"
#include "ui/web/TextKeys.h"

namespace web {

namespace {

// The member pointer names a field without an object, so one constexpr list serves every instance
// of Words.
template <typename Words>
struct Binding {
    std::string_view key;
    std::string Words::*text;
};

constexpr Binding<core::TestTexts> TestTextKeys[] = {
    {TestProgressKey, &core::TestTexts::progress},
    {TestCountKey, &core::TestTexts::count},
    {TestFinishedKey, &core::TestTexts::finished},
    {ResultSummaryKey, &core::TestTexts::summary},
};

constexpr Binding<core::FindingWords> FindingKeys[] = {
    {FindingHeadingKey, &core::FindingWords::heading},
    {FindingNoneFoundKey, &core::FindingWords::noneFound},
    {FindingUnreliableKey, &core::FindingWords::unreliable},
    {FindingTypedKey, &core::FindingWords::typed},
    {FindingUnreliableCautionKey, &core::FindingWords::unreliableCaution},
    {FindingYellowBlueCautionKey, &core::FindingWords::yellowBlueCaution},
    {FindingNoticeKey, &core::FindingWords::notice},
    {FollowUpInvitationKey, &core::FindingWords::followUpInvitation},
    {FollowUpCaptionKey, &core::FindingWords::followUpCaption},
    {MeasuredNoneFoundKey, &core::FindingWords::measuredNoneFound},
    {MeasuredUnreliableKey, &core::FindingWords::measuredUnreliable},
    {MeasuredTypedKey, &core::FindingWords::measuredTyped},
    {MeasuredSeverityKey, &core::FindingWords::severity},
};

// A caption the test shows as it is in every language: digits and Latin letters.
bool ShownAsItIs(const std::string& caption) {
    // Without the cast, a signed char would make a UTF-8 byte such as 0xE4 negative, and it would
    // pass as below 0x80. An empty caption passes too, as all_of holds for no characters.
    return std::all_of(caption.begin(), caption.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

template <typename Words, std::size_t N>
void Put(TextTable& table, const Binding<Words> (&bindings)[N], const Words& words) {
    for (const auto& binding : bindings) table[std::string(binding.key)] = words.*binding.text;
}

template <typename Words, std::size_t N>
void Take(const TextTable& table, const Binding<Words> (&bindings)[N], Words& words) {
    for (const auto& binding : bindings) words.*binding.text = TextOf(table, binding.key);
}

// An empty key marks a place without a text: it is skipped here and read back as an empty string
// by TakeEach, so index i means the same in both arrays.
template <std::size_t N, std::size_t M>
void PutEach(TextTable& table, const std::string_view (&keys)[N],
             const std::array<std::string, M>& words) {
    static_assert(N == M);
    for (std::size_t i = 0; i < N; ++i) {
        if (!keys[i].empty()) table[std::string(keys[i])] = words[i];
    }
}

template <std::size_t N, std::size_t M>
void TakeEach(const TextTable& table, const std::string_view (&keys)[N],
              std::array<std::string, M>& words) {
    static_assert(N == M);
    for (std::size_t i = 0; i < N; ++i) {
        words[i] = keys[i].empty() ? std::string() : TextOf(table, keys[i]);
    }
}

void PutControls(TextTable& table) {
    for (const form::Control& control : form::Controls()) {
        if (*control.Caption != '\0') table[CaptionKey(control.Name)] = control.Caption;
        if (*control.AccessibleName != '\0') {
            table[AccessibleNameKey(control.Name)] = control.AccessibleName;
        }
    }
    table[std::string(ExplanationKey)] = form::ContentShown(form::Content::Explanation).Text;
    // Only the description is filled in here; WebPage hands the result to its view as the pattern
    // in which "{n}" stands for the plate's number.
    table[std::string(PlateDescriptionKey)] =
        core::FilledText(form::PlateDescriptionPattern,
                         {{"description", form::ControlNamed("Image1").AccessibleDescription}});
}

void PutOptionLabels(TextTable& table) {
    const std::vector<core::Options>& options = core::BuiltInPlateOptions();
    for (std::size_t i = 0; i < options.size(); ++i) {
        for (std::size_t k = 0; k < options[i].size(); ++k) {
            if (ShownAsItIs(options[i][k])) continue;
            // Keys count plates and options from 1: options[0][2] goes under plate 1, option 3.
            table[OptionLabelKey(static_cast<int>(i) + 1, static_cast<int>(k) + 1)] = options[i][k];
        }
    }
}

}  // namespace

TextTable ProgramTextTable() {
    TextTable table;
    const core::TestTexts& test = core::ProgramTestTexts();
    Put(table, TestTextKeys, test);
    PutEach(table, VerdictKeys, test.verdicts);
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
        // The map is sorted, so the keys sharing the prefix form one run; a key in it that names
        // no option place is passed over.
        const std::optional<OptionPlace> place = OptionLabelPlace(entry->first);
        if (!place) continue;
        const auto plate = static_cast<std::size_t>(place->plateNumber);
        // Grows the list only when needed, so plates may come in any order: an entry for plate 4,
        // option 2 makes an empty list four long and lands at [3][1].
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

}  // namespace web
