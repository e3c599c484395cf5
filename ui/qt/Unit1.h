#pragma once

#include <QString>
#include <QWidget>
#include <memory>

#include "CoreAdapters.h"
#include "FormBuilder.h"
#include "Plates.h"
#include "TestFlow.h"

// The program's one window: the banner, the test page and three further pages, the bottom row
// of buttons and the status bar, built from the window's definition. Each handler is one call
// into the test, run through the window's error guard.
class TForm1 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm1(QWidget* parent = nullptr);
    // Takes the plates from `plateRoot` (a resource folder ending with "/") instead of the
    // program's own.
    TForm1(const QString& plateRoot, QWidget* parent);
    ~TForm1() override;

    // Shows plate n in Image1. Throws when the plate is missing or cannot be decoded; the
    // previous plate then stays.
    void LoadPlate(int plateNumber);

    const TestFlow& Flow() const { return *flow_; }
    const QString& AppId() const { return appId_; }
    const QString& AppTitle() const { return appTitle_; }

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ConnectHandlers();
    void PlaceOnScreen();

    void FormCreate();
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();
    void Button_NextQClick();
    void Button_RQClick();
    void Button_resultClick();
    void Button_LoadPicClick();
    void Button1Click();
    void Button2Click();
    void Button3Click();

    QString appId_;
    QString appTitle_;
    PlateLoader plates_;
    MainWindowControls controls_;
    std::unique_ptr<ListBoxBankLines> bank_;
    std::unique_ptr<WindowRequests> requests_;
    std::unique_ptr<TestFlow> flow_;
    bool placedWithFrame_ = false;
};
