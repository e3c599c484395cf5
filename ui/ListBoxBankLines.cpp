/*
 * Serves question and answer lines straight from two list widgets held by reference, so both
 * widgets must outlive the object.
 */
#include "ListBoxBankLines.h"

#include <QListWidget>

#include "ListIndexError.h"
#include "TextConversion.h"

namespace {

std::string LineAt(const QListWidget& box, int index) {
    // item() returns null for a row outside the list, so the check must precede the dereference.
    // With 3 rows, 0 to 2 pass.
    if (index < 0 || index >= box.count()) {
        throw ListIndexError(index);
    }
    return ToStdString(box.item(index)->text());
}

}  // namespace

ListBoxBankLines::ListBoxBankLines(const QListWidget& questions, const QListWidget& answers)
    : questions_(questions), answers_(answers) {}

int ListBoxBankLines::QuestionLineCount() const {
    return questions_.count();
}

std::string ListBoxBankLines::QuestionLine(int index) const {
    return LineAt(questions_, index);
}

std::string ListBoxBankLines::AnswerLine(int index) const {
    return LineAt(answers_, index);
}
