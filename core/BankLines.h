#pragma once

#include <string>
#include <vector>

namespace core {

// Where the question bank's two ordered lists of lines are kept. The window keeps them in its
// hidden list boxes; tests keep them in vectors. Asking for a line that does not exist throws
// ListIndexError.
class BankLines {
  public:
    virtual ~BankLines() = default;
    virtual int QuestionLineCount() const = 0;
    virtual std::string QuestionLine(int index) const = 0;
    virtual std::string AnswerLine(int index) const = 0;
};

// Lines held in memory.
class VectorBankLines : public BankLines {
  public:
    VectorBankLines(std::vector<std::string> questionLines, std::vector<std::string> answerLines);
    int QuestionLineCount() const override;
    std::string QuestionLine(int index) const override;
    std::string AnswerLine(int index) const override;

  private:
    std::vector<std::string> questionLines_;
    std::vector<std::string> answerLines_;
};

}  // namespace core
