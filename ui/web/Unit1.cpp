/*
 * Carries the form's requests over to the page's script by calling methods of the host object by
 * name. Contents the page does not keep, which are the version text and the lines of the list
 * boxes, are answered from the form definition without asking the script. Clicks raised by the
 * program go the other way, through the callback given at construction.
 */
#include "ui/web/Unit1.h"

#include <utility>

#include "core/ListIndexError.h"
#include "core/PlateSizes.h"
#include "form/FormDefinition.h"
#include "form/PlateResources.h"
#include "form/ResourceErrors.h"
#include "form/ShownContent.h"
#include "ui/web/Plates.h"

namespace web {

using emscripten::val;

// The callback is only stored here, not called, so it may refer to objects that its owner builds
// later.
WebFormView::WebFormView(val host, ClickDelivery deliverClick, std::string plateDescriptionPattern)
    : host_(std::move(host)),
      deliverClick_(std::move(deliverClick)),
      plateDescriptionPattern_(std::move(plateDescriptionPattern)) {}

std::string WebFormView::Text(std::string_view control) const {
    // The page keeps no version edit of its own: the version is the program's.
    const form::Content shows = form::ControlNamed(control).Shows;
    if (shows == form::Content::VersionText) return form::ContentShown(shows).Text;
    return host_.call<std::string>("text", std::string(control));
}

void WebFormView::SetText(std::string_view control, const std::string& text) {
    host_.call<void>("setText", std::string(control), text);
}

void WebFormView::SetPanelText(int panel, const std::string& text) {
    host_.call<void>("setPanelText", panel, text);
}

void WebFormView::SetChecked(std::string_view control, bool checked) {
    host_.call<void>("setChecked", std::string(control), checked);
}

void WebFormView::SetEnabled(std::string_view control, bool enabled) {
    host_.call<void>("setEnabled", std::string(control), enabled);
}

// Count and items come from the same Lines of the control's content, so an index below this count
// is one that ItemText can find.
int WebFormView::ItemCount(std::string_view listBox) const {
    return static_cast<int>(form::ContentShown(form::ControlNamed(listBox).Shows).Lines.size());
}

std::string WebFormView::ItemText(std::string_view listBox, int index) const {
    return core::ItemAt(form::ContentShown(form::ControlNamed(listBox).Shows).Lines, index);
}

void WebFormView::RaiseClick(std::string_view control) {
    deliverClick_(control);
}

void WebFormView::LoadPlate(int plateNumber) {
    // The name is made before the range check because the error carries it.
    const std::string name = form::PlateResourceName(plateNumber);
    if (plateNumber < 1 || plateNumber > core::PlateCount) {
        throw form::ResourceNotFoundError(name);
    }
    // The size is looked up only for a number within 1 to PlateCount, and goes to the script
    // together with the address.
    const core::PlateSize size = core::PlateSizeOf(plateNumber);
    host_.call<void>("loadPlate", PlateAddress(plateNumber), size.width, size.height,
                     form::PlateAccessibleDescription(plateNumber, plateDescriptionPattern_),
                     plateNumber);
}

void WebFormView::Close() {
    // A page cannot close the browser's tab; leaving the test goes to the site's home page.
    host_.call<void>("leave");
}

}  // namespace web
