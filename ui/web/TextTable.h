#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace web {

// One language's texts for the online test and the site, by key. Kept as a JSON object of
// strings, one file a language (ui/web/texts/).
using TextTable = std::map<std::string, std::string, std::less<>>;

// The table a JSON object of strings holds; throws std::invalid_argument for anything else.
TextTable ParseTextTable(std::string_view json);
// The table a file holds; throws std::runtime_error when it cannot be read, and as
// ParseTextTable does.
TextTable ReadTextTable(const std::string& path);
// The table as a JSON object, one key a line, in the keys' order.
std::string TextTableJson(const TextTable& table);

// `text` as a JSON string: quotes, backslashes and control characters escaped, the rest (UTF-8
// included) as it is.
std::string JsonString(std::string_view text);

// The text of `key`; throws std::out_of_range, naming the key, when the table has none.
const std::string& TextOf(const TextTable& table, std::string_view key);

}  // namespace web
