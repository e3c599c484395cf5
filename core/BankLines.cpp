#include "core/BankLines.h"

#include <utility>

#include "core/ListIndexError.h"

namespace core {

VectorBankLines::VectorBankLines(std::vector<std::string> questionLines,
                                 std::vector<std::string> answerLines)
    : questionLines_(std::move(questionLines)), answerLines_(std::move(answerLines)) {}

int VectorBankLines::QuestionLineCount() const {
    return static_cast<int>(questionLines_.size());
}

std::string VectorBankLines::QuestionLine(int index) const {
    return ItemAt(questionLines_, index);
}

std::string VectorBankLines::AnswerLine(int index) const {
    return ItemAt(answerLines_, index);
}

}  // namespace core
