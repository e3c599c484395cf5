/*
 * Joins the site's plate folder, the plate's resource name and the file extension into one
 * address.
 */
#include "ui/web/Plates.h"

#include "form/PlateResources.h"
#include "generated/WebSite.h"

namespace web {

std::string PlateAddress(int plateNumber) {
    return std::string(WebSite::PlateFolder) + form::PlateResourceName(plateNumber) +
           WebSite::PlateExtension;
}

}  // namespace web
