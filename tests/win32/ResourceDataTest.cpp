/*
 * Checks that the plates, the banner, the QR code and the style are built into the program and can
 * be found by name and type. File kinds are recognised by their leading bytes, which Text turns
 * into strings for comparison. Failed lookups must raise ResourceNotFoundError.
 */
#include "ResourceData.h"

#include <gtest/gtest.h>

#include <string>

#include "PlateResources.h"
#include "ResourceErrors.h"
#include "ResourceNames.h"

namespace {

std::string Text(std::span<const std::byte> bytes) {
    // The size is passed because resource bytes may contain zeros and have no closing null.
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(LoadRawDataResource, FindsPlatesByNameWhateverTheLetterCase) {
    for (const char* name : {"JpgImage_1", "JPGIMAGE_1", "jpgimage_1"}) {
        const auto bytes = LoadRawDataResource(name);
        ASSERT_GE(bytes.size(), 3u) << name;
        // A JPEG file starts with the start-of-image marker FF D8 FF.
        EXPECT_EQ(Text(bytes.first(3)), "\xFF\xD8\xFF") << name;
    }
}

TEST(LoadRawDataResource, EveryPlateIsAWholeJpegFile) {
    // Starts at 1, as plates are numbered from 1 to 36.
    for (int plate = 1; plate <= 36; ++plate) {
        const auto bytes = LoadRawDataResource(form::PlateResourceName(plate));
        ASSERT_GE(bytes.size(), 1000u) << plate;
        EXPECT_EQ(Text(bytes.first(3)), "\xFF\xD8\xFF") << plate;
        // ... and ends with the end-of-image marker FF D9: nothing was cut off.
        EXPECT_EQ(Text(bytes.last(2)), "\xFF\xD9") << plate;
    }
}

TEST(LoadRawDataResource, BannerIsAGifAndQrCodeAPng) {
    EXPECT_EQ(Text(LoadRawDataResource(BannerResourceName).first(4)), "GIF8");
    EXPECT_EQ(Text(LoadRawDataResource(QrCodeResourceName).first(4)), "\x89PNG");
}

TEST(LoadNamedResource, MissingNamesAndWrongTypesFailNamingTheResource) {
    struct Missing {
        const char* name;
        const char* type;
    };
    // Covers an unknown name with an unknown type, an existing name under a wrong type, and an
    // unknown name under an existing type.
    for (const Missing& m : {Missing{"JpgImage_37", "RCDATA_NONE"}, Missing{"LUNA", "NOSTYLE"},
                             Missing{"NoSuchStyle", StyleResourceType}}) {
        try {
            LoadNamedResource(m.name, m.type);
            // Without this, a lookup that wrongly succeeds would pass unnoticed.
            ADD_FAILURE() << m.name << " found as " << m.type;
        } catch (const ResourceNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Resource ") + m.name + " not found");
        }
    }
    EXPECT_THROW(LoadRawDataResource("JpgImage_37"), ResourceNotFoundError);
    EXPECT_THROW(LoadRawDataResource("LUNA"), ResourceNotFoundError) << "a style is no raw data";
}

TEST(LoadNamedResource, FindsTheStyleUnderItsOwnType) {
    const std::string style = Text(LoadNamedResource("LUNA", StyleResourceType));
    EXPECT_NE(style.find("Face=#"), std::string::npos);
}

}  // namespace
