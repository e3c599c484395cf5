#include "core/QuestionBank.h"

#include "core/ListIndexError.h"
#include "core/Unit_3464_Function.h"

namespace core {

namespace {
const std::string FieldSeparator = " ";
}

int QuestionCount(const BankLines& lines) {
    return lines.QuestionLineCount();
}

Options OptionsOf(const BankLines& lines, int index) {
    // Piece 0 is the plate number, kept in the line for people reading it.
    const auto pieces = SplitToList(lines.QuestionLine(index), FieldSeparator);
    return {ItemAt(pieces, 1), ItemAt(pieces, 2), ItemAt(pieces, 3)};
}

std::string AnswerOf(const BankLines& lines, int index) {
    const auto pieces = SplitToList(lines.AnswerLine(index), FieldSeparator);
    return ItemAt(pieces, 1);
}

}  // namespace core
