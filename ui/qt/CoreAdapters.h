#pragma once

#include <QString>
#include <string>

#include "BankLines.h"
#include "FormBuilder.h"
#include "TestWindow.h"

class QListWidget;
class QRadioButton;

// The core speaks UTF-8 std::string, the widgets QString.
inline QString ToQString(const std::string& text) {
    return QString::fromStdString(text);
}
inline std::string ToStdString(const QString& text) {
    return text.toStdString();
}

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

// Carries out the running test's requests with the main window's controls.
class WindowRequests : public TestWindow {
  public:
    explicit WindowRequests(const MainWindowControls& controls);

    void SetOptionCaptions(const Options& captions) override;
    std::string OptionCaption(int k) const override;
    void UnselectOptions() override;
    void EnableOptions(bool enabled) override;
    void EnableNext(bool enabled) override;
    void EnableResultAndRestart(bool enabled) override;
    // Notes the plate and raises the click of the hidden Button_LoadPic, whose handler loads
    // it; an error of the load ends the request.
    void ShowPlate(int plateNumber) override;
    void SetProgressText(const std::string& text) override;
    void SetCountText(const std::string& text) override;
    void ShowMessage(const std::string& text) override;
    // Raises the click of Button_result, even while it is disabled.
    void RunResultReport() override;

    // The plate most recently asked for; plate 1 before any request.
    int RequestedPlate() const { return requestedPlate_; }

  private:
    QRadioButton* Option(int k) const;

    const MainWindowControls& controls_;
    int requestedPlate_ = 1;
};
