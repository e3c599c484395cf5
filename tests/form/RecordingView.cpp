/*
 * Acts as the form's window without drawing anything. The constructor fills the texts, the
 * disabled set and the two lists from the form definition and the built-in bank; later calls from
 * the controller add lines to one request log, in call order. Clicks go the other way: the handler
 * is looked up in the definition and run on the controller, so `controller` must be set before the
 * first click.
 */
#include "tests/form/RecordingView.h"

#include <stdexcept>

#include "core/BuiltInBank.h"
#include "form/FormDefinition.h"
#include "form/PlateResources.h"
#include "form/ResourceErrors.h"
#include "generated/BuildInfo.h"

namespace form {

RecordingView::RecordingView() {
    for (const form::Control& control : form::Controls()) {
        texts[control.Name] = control.Caption;
        if (!control.Enabled) disabled.insert(control.Name);
    }
    // Comes after the loop so that the version wins over any caption the definition gives this
    // control.
    texts["Edit_SoftVer"] = BuildInfo::VersionText;
    lists["ListBox_Q"] = core::BuiltInQuestionLines();
    lists["ListBox_R"] = core::BuiltInAnswerLines();
}

std::string RecordingView::Text(std::string_view control) const {
    return texts.at(std::string(control));
}

void RecordingView::SetText(std::string_view control, const std::string& text) {
    requests.push_back("text " + std::string(control) + " " + text);
    texts[std::string(control)] = text;
}

void RecordingView::SetPanelText(int panel, const std::string& text) {
    requests.push_back("panel " + std::to_string(panel) + " " + text);
    panels[panel] = text;
}

void RecordingView::SetChecked(std::string_view control, bool checked) {
    requests.push_back((checked ? "check " : "uncheck ") + std::string(control));
}

void RecordingView::SetEnabled(std::string_view control, bool enabled) {
    requests.push_back((enabled ? "enable " : "disable ") + std::string(control));
    if (enabled) {
        disabled.erase(std::string(control));
    } else {
        disabled.insert(std::string(control));
    }
}

int RecordingView::ItemCount(std::string_view listBox) const {
    return static_cast<int>(lists.at(std::string(listBox)).size());
}

std::string RecordingView::ItemText(std::string_view listBox, int index) const {
    return lists.at(std::string(listBox)).at(static_cast<size_t>(index));
}

void RecordingView::RaiseClick(std::string_view control) {
    // Logged before the handler runs, so the requests the handler makes follow this line.
    requests.push_back("raise " + std::string(control));
    controller->Run(form::ControlNamed(control).OnClick);
}

void RecordingView::LoadPlate(int plateNumber) {
    // Throws before anything is recorded, so a failed load leaves the log and `plate` as they
    // were.
    if (missing.contains(plateNumber)) {
        throw form::ResourceNotFoundError(form::PlateResourceName(plateNumber));
    }
    requests.push_back("plate " + std::to_string(plateNumber));
    plate = plateNumber;
}

void RecordingView::Close() {
    requests.push_back("close");
    closed = true;
}

void RecordingView::Click(std::string_view control) {
    // RaiseClick has no such check: it runs the handler of a disabled control too.
    if (!Enabled(control)) throw std::logic_error("clicked a disabled " + std::string(control));
    controller->Run(form::ControlNamed(control).OnClick);
}

}  // namespace form
