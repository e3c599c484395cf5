/*
 * Turns the assessment's types and extents into short English names and Chinese texts, and lists
 * their values. Two constant tables hold the words, one row per enum value. Lookups go through
 * WordsOf, which uses the value as a row index, and the lists are read off the same tables by
 * ValuesOf. Both rely on the row order that is checked when the code is compiled.
 */
#include "core/AssessmentWords.h"

#include <array>
#include <cstddef>

#include "core/AssessmentWordsForTests.h"

namespace core {

namespace {

template <typename Enum>
struct Words {
    Enum value;
    const char* name;
    // Empty rather than null where there is nothing to say, because a std::string cannot be built
    // from a null pointer.
    const char* text;
};

constexpr std::array<Words<LikelyType>, 6> TypeWords{{
    {LikelyType::None, "none", ""},
    {LikelyType::Protan, "protan", "红色觉异常（红色弱或红色盲）"},
    {LikelyType::Deutan, "deutan", "绿色觉异常（绿色弱或绿色盲）"},
    {LikelyType::YellowBlue, "yellow-blue", "蓝黄色觉异常"},
    {LikelyType::Unclear, "unclear", "红绿色觉异常，但分不清偏红还是偏绿"},
    {LikelyType::Unreliable, "unreliable", ""},
}};

constexpr std::array<Words<LikelyExtent>, 4> ExtentWords{{
    {LikelyExtent::NoneFound, "none found", ""},
    {LikelyExtent::Mild, "mild", "轻度"},
    {LikelyExtent::Moderate, "moderate", "中度"},
    {LikelyExtent::Strong, "strong", "重度"},
}};

// Row i of a table holds the enum's value i, so that a value finds its row by index.
template <typename Enum, std::size_t N>
constexpr bool InOrderOfValues(const std::array<Words<Enum>, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    }
    return true;
}
// Swapped rows stop the build here. So does a table size raised without a new row: the extra row
// would hold value 0, not its own index. A new last enum value with no row passes, and would be
// named "?".
static_assert(InOrderOfValues(TypeWords));
static_assert(InOrderOfValues(ExtentWords));

template <typename Enum, std::size_t N>
std::vector<Enum> ValuesOf(const std::array<Words<Enum>, N>& table) {
    std::vector<Enum> values;
    for (const Words<Enum>& row : table) values.push_back(row.value);
    return values;
}

// A value outside the enum, which only a cast can make, is named "?" and has no text.
template <typename Enum, std::size_t N>
Words<Enum> WordsOf(const std::array<Words<Enum>, N>& table, Enum value) {
    // A negative value becomes a huge index here, so the one test against N catches both ends.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? table[i] : Words<Enum>{value, "?", ""};
}

}  // namespace

std::string TypeName(LikelyType type) {
    return WordsOf(TypeWords, type).name;
}

std::string ExtentName(LikelyExtent extent) {
    return WordsOf(ExtentWords, extent).name;
}

std::string TypeText(LikelyType type) {
    return WordsOf(TypeWords, type).text;
}

std::string ExtentText(LikelyExtent extent) {
    return WordsOf(ExtentWords, extent).text;
}

std::vector<LikelyType> EveryLikelyType() {
    return ValuesOf(TypeWords);
}

std::vector<LikelyExtent> EveryLikelyExtent() {
    return ValuesOf(ExtentWords);
}

}  // namespace core
