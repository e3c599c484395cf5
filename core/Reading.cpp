#include "core/Reading.h"

#include <algorithm>

namespace core {

Reading ReadingOfCaption(const Options& options, std::string_view caption) {
    const auto match = std::find(options.begin(), options.end(), caption);
    return match == options.end() ? 0 : static_cast<Reading>(match - options.begin()) + 1;
}

bool IsRightReading(const BankLines& bank, int index, Reading reading) {
    return IsReading(reading) &&
           OptionsOf(bank, index)[static_cast<std::size_t>(reading - 1)] == AnswerOf(bank, index);
}

}  // namespace core
