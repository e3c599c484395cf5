#include "CoreAdapters.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "ListIndexError.h"
#include "QtBoundary.h"

namespace {

std::string LineAt(const QListWidget& box, int index) {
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

WindowRequests::WindowRequests(const MainWindowControls& controls) : controls_(controls) {}

QRadioButton* WindowRequests::Option(int k) const {
    const std::array<QRadioButton*, 3> options = {controls_.RadioButton1, controls_.RadioButton2,
                                                  controls_.RadioButton3};
    return ItemAt(options, k - 1);
}

void WindowRequests::SetOptionCaptions(const Options& captions) {
    for (int k = 1; k <= 3; ++k) {
        Option(k)->setText(ToQString(captions[static_cast<size_t>(k - 1)]));
    }
}

std::string WindowRequests::OptionCaption(int k) const {
    return ToStdString(Option(k)->text());
}

void WindowRequests::UnselectOptions() {
    // With exclusivity on, Qt refuses to uncheck the checked button of a group. Unchecking
    // emits toggled(false), which is not a choice.
    for (int k = 1; k <= 3; ++k) {
        QRadioButton* option = Option(k);
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
    }
}

void WindowRequests::EnableOptions(bool enabled) {
    for (int k = 1; k <= 3; ++k) {
        Option(k)->setEnabled(enabled);
    }
}

void WindowRequests::EnableNext(bool enabled) {
    controls_.Button_NextQ->setEnabled(enabled);
}

void WindowRequests::EnableResultAndRestart(bool enabled) {
    controls_.Button_RQ->setEnabled(enabled);
    controls_.Button_result->setEnabled(enabled);
}

void WindowRequests::ShowPlate(int plateNumber) {
    requestedPlate_ = plateNumber;
    RaiseClick(*controls_.Button_LoadPic);
}

void WindowRequests::SetProgressText(const std::string& text) {
    controls_.ProgressPanel->setText(ToQString(text));
}

void WindowRequests::SetCountText(const std::string& text) {
    controls_.CountPanel->setText(ToQString(text));
}

void WindowRequests::ShowMessage(const std::string& text) {
    CurrentDesktop().ShowMessage(ToQString(text));
}

void WindowRequests::RunResultReport() {
    RaiseClick(*controls_.Button_result);
}
