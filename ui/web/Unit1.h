#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>

#include "form/FormView.h"

namespace web {

// Unit1 is the name the window's original form gives the window's unit, kept.
// The window (TForm1's controls) as the online test page shows it. The page's script (the host)
// carries out every request on its elements; the controls the page leaves out keep their contents
// here: the version edit and the two list boxes of the bank, which a window never shows either.
class WebFormView : public form::FormView {
  public:
    using ClickDelivery = std::function<void(std::string_view control)>;

    // A screen reader hears the plate on show as `plateDescriptionPattern` says, its "{n}" the
    // plate's number (form::PlateAccessibleDescription).
    WebFormView(emscripten::val host, ClickDelivery deliverClick,
                std::string plateDescriptionPattern);

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string& text) override;
    void SetPanelText(int panel, const std::string& text) override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    int ItemCount(std::string_view listBox) const override;
    std::string ItemText(std::string_view listBox, int index) const override;
    void RaiseClick(std::string_view control) override;
    // Checks that the site has plate n and hands its address to the page, which shows it once
    // it has arrived; a plate that fails to arrive is the page's to report and retry.
    void LoadPlate(int plateNumber) override;
    void Close() override;

  private:
    emscripten::val host_;
    ClickDelivery deliverClick_;
    std::string plateDescriptionPattern_;
};

}  // namespace web
