#pragma once

#include <string_view>
#include <vector>

#include "core/QuestionBank.h"

namespace core {

// A reading: the place, 1 to 3 as they are shown, of the option the user chose on a plate. An
// option's caption is only shown: the test, its assessment and a stored test keep the place, so
// that a test reads alike in whatever language its options are shown.
using Reading = int;
// One reading per plate answered so far, plate 1 first.
using Readings = std::vector<Reading>;

inline constexpr Reading FirstReading = 1;
inline constexpr Reading LastReading = 3;

constexpr bool IsReading(Reading reading) {
    return reading >= FirstReading && reading <= LastReading;
}

// The reading that chose `caption` among `options`, or 0 when it is none of them: for a test
// the page stored as captions, as the program's earlier versions did.
Reading ReadingOfCaption(const Options& options, std::string_view caption);

// Whether `reading` chose the right option of the bank's question `index`: the option's text is
// compared with the answer line's exactly, as text.
bool IsRightReading(const BankLines& bank, int index, Reading reading);

}  // namespace core
