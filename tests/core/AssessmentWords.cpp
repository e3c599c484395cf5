/*
 * Two constant tables pair enum values with their words and serve both directions: a name is found
 * by using the value as row index, a list of values by walking the rows. Both rest on the row
 * order, which is checked at compile time.
 */
#include "tests/core/AssessmentWords.h"

#include <array>
#include <cstddef>

namespace core {

namespace {

template <typename Enum>
struct Words {
    Enum value;
    const char* name;
};

constexpr std::array<Words<LikelyType>, 6> TypeWords{{
    {LikelyType::None, "none"},
    {LikelyType::Protan, "protan"},
    {LikelyType::Deutan, "deutan"},
    {LikelyType::YellowBlue, "yellow-blue"},
    {LikelyType::Unclear, "unclear"},
    {LikelyType::Unreliable, "unreliable"},
}};

constexpr std::array<Words<LikelyExtent>, 4> ExtentWords{{
    {LikelyExtent::NoneFound, "none found"},
    {LikelyExtent::Mild, "mild"},
    {LikelyExtent::Moderate, "moderate"},
    {LikelyExtent::Strong, "strong"},
}};

// Row i of a table holds the enum's value i, so that a value finds its row by index.
template <typename Enum, std::size_t N>
constexpr bool InOrderOfValues(const std::array<Words<Enum>, N>& table) {
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].value) != i) return false;
    }
    return true;
}
// A misplaced row stops the build here. An enumerator added last without a row does not: it would
// be named "?" and be absent from the lists.
static_assert(InOrderOfValues(TypeWords));
static_assert(InOrderOfValues(ExtentWords));

template <typename Enum, std::size_t N>
std::vector<Enum> ValuesOf(const std::array<Words<Enum>, N>& table) {
    std::vector<Enum> values;
    for (const Words<Enum>& row : table) values.push_back(row.value);
    return values;
}

// A value outside the enum, which only a cast can make, is named "?".
template <typename Enum, std::size_t N>
Words<Enum> WordsOf(const std::array<Words<Enum>, N>& table, Enum value) {
    // A negative value would become a huge index, so the one comparison with N covers both ends.
    const auto i = static_cast<std::size_t>(value);
    return i < N ? table[i] : Words<Enum>{value, "?"};
}

}  // namespace

std::string TypeName(LikelyType type) {
    // The row is a temporary copy, but its name points to a string literal, which outlives it.
    return WordsOf(TypeWords, type).name;
}

std::string ExtentName(LikelyExtent extent) {
    return WordsOf(ExtentWords, extent).name;
}

std::vector<LikelyType> EveryLikelyType() {
    return ValuesOf(TypeWords);
}

std::vector<LikelyExtent> EveryLikelyExtent() {
    return ValuesOf(ExtentWords);
}

}  // namespace core
