#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "form/FormController.h"
#include "form/FormView.h"

namespace form {

// A window without a toolkit: it keeps each control's text, enabled and checked state as the
// definition opens them, holds the bank's lines in its two list boxes, writes down every
// request, and delivers clicks to the controller as a front end does.
class RecordingView : public form::FormView {
  public:
    RecordingView();

    std::string Text(std::string_view control) const override;
    void SetText(std::string_view control, const std::string& text) override;
    void SetPanelText(int panel, const std::string& text) override;
    void SetChecked(std::string_view control, bool checked) override;
    void SetEnabled(std::string_view control, bool enabled) override;
    int ItemCount(std::string_view listBox) const override;
    std::string ItemText(std::string_view listBox, int index) const override;
    void RaiseClick(std::string_view control) override;
    // Plates listed in `missing` fail as a missing resource does.
    void LoadPlate(int plateNumber) override;
    void Close() override;

    // The user's click: runs the handler the definition names for the control.
    void Click(std::string_view control);
    bool Enabled(std::string_view control) const { return !disabled.contains(control); }

    form::FormController* controller = nullptr;
    std::vector<std::string> requests;
    std::map<std::string, std::string, std::less<>> texts;
    std::set<std::string, std::less<>> disabled;
    std::map<std::string, std::vector<std::string>, std::less<>> lists;
    std::string panels[2];
    std::set<int> missing;
    int plate = 0;
    bool closed = false;
};

}  // namespace form
