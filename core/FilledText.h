#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace core {

// A text with its places filled: each "{name}" in `pattern` becomes the value given for that
// name. Words keep their numbers in such places, so that a language puts them where its
// sentences need them. A place with no value is left as it is.
std::string FilledText(std::string_view pattern,
                       std::initializer_list<std::pair<std::string_view, std::string>> values);

}  // namespace core
