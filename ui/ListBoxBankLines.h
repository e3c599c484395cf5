#pragma once

#include "BankLines.h"

class QListWidget;

// The question bank as the window keeps it: the question lines in one hidden list box, the
// answer lines in the other. The boxes are read at every access.
class ListBoxBankLines : public BankLines {
  public:
    ListBoxBankLines(const QListWidget& questions, const QListWidget& answers);

    int QuestionLineCount() const override;
    std::string QuestionLine(int index) const override;
    std::string AnswerLine(int index) const override;

  private:
    const QListWidget& questions_;
    const QListWidget& answers_;
};
