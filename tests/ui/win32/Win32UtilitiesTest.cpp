// The Win32 helpers every part of the Windows program uses: text conversion and the resources
// linked into this test program, the same resource script the program carries.
#include "ui/win32/Win32Utilities.h"

#include <gtest/gtest.h>

#include <string>

#include "form/PlateResources.h"
#include "form/ResourceErrors.h"

namespace win32 {

namespace {

struct EncodingCase {
    const char* utf8;
    const wchar_t* utf16;
};

const EncodingCase EncodingCases[] = {
    {"", L""},
    {"Quenvoria1.0.20160127", L"Quenvoria1.0.20160127"},
    {"色觉", L"\u8272\u89C9"},
    {"五角星 圆形", L"\u4E94\u89D2\u661F \u5706\u5F62"},
    {"\xF0\x9F\x98\x80", L"\xD83D\xDE00"},  // beyond the basic plane: a surrogate pair
};

TEST(TextEncoding, ConvertsBothWaysWithoutLoss) {
    for (const EncodingCase& c : EncodingCases) {
        EXPECT_EQ(Widen(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(Narrow(c.utf16), c.utf8) << c.utf8;
    }
}

TEST(TextEncoding, KeepsEmbeddedNullCharacters) {
    const std::string withNull("a\0b", 3);
    EXPECT_EQ(Widen(withNull), std::wstring(L"a\0b", 3));
    EXPECT_EQ(Narrow(std::wstring(L"a\0b", 3)), withNull);
}

}  // namespace

namespace {

std::string Text(std::span<const std::byte> bytes) {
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
    for (const Missing& m : {Missing{"JpgImage_37", "RCDATA_NONE"}, Missing{"LUNA", "NOSTYLE"},
                             Missing{"NoSuchStyle", StyleResourceType}}) {
        try {
            LoadNamedResource(m.name, m.type);
            ADD_FAILURE() << m.name << " found as " << m.type;
        } catch (const form::ResourceNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()), std::string("Resource ") + m.name + " not found");
        }
    }
    EXPECT_THROW(LoadRawDataResource("JpgImage_37"), form::ResourceNotFoundError);
    EXPECT_THROW(LoadRawDataResource("LUNA"), form::ResourceNotFoundError)
        << "a style is no raw data";
}

TEST(LoadNamedResource, FindsTheStyleUnderItsOwnType) {
    const std::string style = Text(LoadNamedResource("LUNA", StyleResourceType));
    EXPECT_NE(style.find("Face=#"), std::string::npos);
}

}  // namespace

}  // namespace win32
