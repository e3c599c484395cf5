#include "PictureResources.h"

#include "ResourceData.h"
#include "ResourceNames.h"

Bitmap LoadPictureResource(const std::string& name, PictureFormat format) {
    return DecodePicture(LoadRawDataResource(name), format, name);
}

Bitmap LoadPlate(int plateNumber) {
    return LoadPictureResource(PlateResourceName(plateNumber), PictureFormat::Jpeg);
}

POINT CentredOffset(SIZE box, SIZE picture) {
    // Integer division in C++ truncates toward zero, as the placement requires.
    return {(box.cx - picture.cx) / 2, (box.cy - picture.cy) / 2};
}
