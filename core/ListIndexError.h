#pragma once

#include <stdexcept>
#include <string>

namespace core {

// The error a list raises when asked for an item it does not have. Its message names the
// index the way the user sees it in the error box: "List index out of bounds (36)".
class ListIndexError : public std::out_of_range {
  public:
    explicit ListIndexError(long long index)
        : std::out_of_range("List index out of bounds (" + std::to_string(index) + ")") {}
};

// Item `index` of `items`, or ListIndexError when there is no such item.
template <typename List>
const auto& ItemAt(const List& items, long long index) {
    if (index < 0 || index >= static_cast<long long>(items.size())) {
        throw ListIndexError(index);
    }
    return items[static_cast<typename List::size_type>(index)];
}

}  // namespace core
