/*
 * Finds a picture's raw resource bytes and decodes them, passing the name along for error reports.
 */
#include "PictureResources.h"

#include "PlateResources.h"
#include "ResourceData.h"

Bitmap LoadPictureResource(const std::string& name, PictureFormat format) {
    return DecodePicture(LoadRawDataResource(name), format, name);
}

Bitmap LoadPlate(int plateNumber) {
    return LoadPictureResource(form::PlateResourceName(plateNumber), PictureFormat::Jpeg);
}
