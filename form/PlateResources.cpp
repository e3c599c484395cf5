/*
 * Forms the resource name from prefix and number, without range check or zero padding.
 */
#include "form/PlateResources.h"

#include "generated/BuildInfo.h"

namespace form {

std::string PlateResourceName(int plateNumber) {
    return BuildInfo::PlateResourcePrefix + std::to_string(plateNumber);
}

}  // namespace form
