#include "core/FilledText.h"

namespace core {

std::string FilledText(std::string_view pattern,
                       std::initializer_list<std::pair<std::string_view, std::string>> values) {
    std::string text;
    std::size_t at = 0;
    while (at < pattern.size()) {
        const std::size_t open = pattern.find('{', at);
        if (open == std::string_view::npos) break;
        // A place's name holds no brace: a second "{" before the "}" opens the place.
        const std::size_t close = pattern.find_first_of("{}", open + 1);
        if (close == std::string_view::npos) break;
        text.append(pattern.substr(at, open - at));
        if (pattern[close] == '{') {
            text.append(pattern.substr(open, close - open));
            at = close;
            continue;
        }
        const std::string_view name = pattern.substr(open + 1, close - open - 1);
        const auto* value = values.begin();
        while (value != values.end() && value->first != name) ++value;
        text.append(value != values.end() ? std::string_view(value->second)
                                          : pattern.substr(open, close - open + 1));
        at = close + 1;
    }
    text.append(pattern.substr(at));
    return text;
}

}  // namespace core
