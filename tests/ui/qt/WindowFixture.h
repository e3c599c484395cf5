#pragma once

#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <memory>

#include "FixturePlates.h"
#include "RecordingDesktop.h"
#include "Unit1.h"

// A freshly created main window, with the program's own plates, whose boxes and web links are
// recorded instead of shown or opened.
class WindowFixture : public testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    template <typename Widget>
    Widget* Find(const char* name) const {
        auto* widget = form->findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << "no control " << name;
        return widget;
    }

    // Clicks a control with the mouse in its middle.
    void Click(const char* name) const;
    // Clicks option k (1 to 3) and Next.
    void Answer(int k) const;
    // Answers all 36 questions with option 1.
    void FinishTest() const;
    // The option (1 to 3) whose caption is the current question's right answer.
    int RightOption() const;
    QString OptionText(int k) const;
    bool OptionEnabled(int k) const;
    bool AnyOptionSelected() const;
    QString PanelText(int panel) const;
    // Brings the page (a tab sheet's name) to the front, as clicking its tab does.
    void ShowPage(const char* name) const;

    RecordingDesktop recorder;
    std::unique_ptr<TForm1> form;
};
