#include "PlateResources.h"

#include "BuildInfo.h"

namespace form {

std::string PlateResourceName(int plateNumber) {
    return BuildInfo::PlateResourcePrefix + std::to_string(plateNumber);
}

}  // namespace form
