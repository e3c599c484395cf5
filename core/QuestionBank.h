#pragma once

#include <array>
#include <string>

#include "core/BankLines.h"

namespace core {

// Reading the question bank. Every call takes its line apart afresh; nothing is cached, so the
// bank always reflects the lines as they stand. A position or piece that does not exist throws
// ListIndexError.
using Options = std::array<std::string, 3>;

int QuestionCount(const BankLines& lines);
Options OptionsOf(const BankLines& lines, int index);
std::string AnswerOf(const BankLines& lines, int index);

}  // namespace core
