#pragma once

#include <QString>
#include <QWidget>
#include <memory>
#include <string>
#include <string_view>

#include "core/TestFlow.h"
#include "form/Desktop.h"
#include "form/FormController.h"
#include "form/FormView.h"
#include "ui/qt/FormBuilder.h"
#include "ui/qt/Plates.h"
#include "ui/qt/WindowKeyboard.h"

// Unit1 and TForm1 are the names the window's original form gives its unit and class, kept.
// The program's one window, built from the window's definition with Qt widgets. Its events run
// the handlers the definition names, in the controller (form/FormController); the window only
// carries out what the controller asks of its controls.
class TForm1 : public QWidget, private form::FormView {
    Q_OBJECT
  public:
    // The window shows its boxes and opens its links on `desktop`, which outlives it.
    explicit TForm1(form::Desktop& desktop, QWidget* parent = nullptr);
    // Takes the plates from `plateRoot` (a resource folder ending with "/") instead of the
    // program's own.
    TForm1(form::Desktop& desktop, const QString& plateRoot, QWidget* parent);
    ~TForm1() override;

    // Shows plate n in Image1. Throws when the plate is missing or cannot be decoded; the
    // previous plate then stays.
    void LoadPlate(int plateNumber) override;

    const core::TestFlow& Flow() const { return controller_->Flow(); }
    QString AppId() const { return QString::fromStdString(controller_->AppId()); }
    QString AppTitle() const { return QString::fromStdString(controller_->AppTitle()); }

  protected:
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    // Connects each control's event to the handler the definition names.
    void ConnectEvents();
    // Runs a handler and keeps the focus where the user left it.
    void RunWindowHandler(const char* handler);
    void PlaceOnScreen();

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string& text) override;
    void SetPanelText(int panel, const std::string& text) override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    int ItemCount(std::string_view listBox) const override;
    std::string ItemText(std::string_view listBox, int index) const override;
    void RaiseClick(std::string_view control) override;
    void Close() override;

    qt::PlateLoader plates_;
    qt::MainWindowControls controls_;
    std::unique_ptr<form::FormController> controller_;
    std::unique_ptr<qt::WindowKeyboard> keyboard_;
    bool shown_ = false;
    bool centredWithFrame_ = false;
};
