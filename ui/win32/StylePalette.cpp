/*
 * Parses style text into a map from names to colours, and keeps a pointer to the style in force.
 * Parse takes one line at a time and stops with an exception at the first bad one, so no partly
 * filled palette is returned. The active style is not owned: it must outlive its use, or be
 * replaced first.
 */
#include "StylePalette.h"

#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace {

const StylePalette* activeStyle = nullptr;

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// "#RRGGBB" as a COLORREF, nothing when it is not exactly that.
std::optional<COLORREF> ParseColour(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    unsigned value = 0;
    const char* last = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" leaves `end`
    // short of `last` and is refused.
    const auto [end, error] = std::from_chars(text.data() + 1, last, value, 16);
    if (error != std::errc() || end != last) {
        return std::nullopt;
    }
    // "#FF8000" gives red 255, green 128, blue 0; a COLORREF keeps red in its lowest byte, making
    // 0x000080FF.
    return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

}  // namespace

StylePalette StylePalette::Parse(std::string_view text) {
    StylePalette palette;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = Trimmed(text.substr(0, end));
        // A last line without a newline uses up the rest, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line.empty() || line.front() == ';') continue;
        const std::size_t equals = line.find('=');
        const auto colour = equals == std::string_view::npos
                                ? std::nullopt
                                : ParseColour(Trimmed(line.substr(equals + 1)));
        const std::string_view name = Trimmed(line.substr(0, equals));
        if (!colour || name.empty()) {
            throw std::runtime_error("Bad line in style: " + std::string(line));
        }
        // A repeated name takes the later colour.
        palette.colours_[std::string(name)] = *colour;
    }
    return palette;
}

COLORREF StylePalette::Colour(const std::string& name, COLORREF fallback) const {
    const auto found = colours_.find(name);
    return found != colours_.end() ? found->second : fallback;
}

const StylePalette* ActiveStyle() {
    return activeStyle;
}

void SetActiveStyle(const StylePalette* style) {
    activeStyle = style;
}
