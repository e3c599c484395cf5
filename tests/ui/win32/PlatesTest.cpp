// Plates and pictures decoded from the resources linked into this test program, the same
// resource script the program carries.
#include "ui/win32/Plates.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/PlateSizes.h"
#include "form/ResourceErrors.h"

namespace win32 {

namespace {

TEST(LoadPlate, EveryPlateDecodesAtItsNaturalSize) {
    for (int plate = 1; plate <= core::PlateCount; ++plate) {
        const Bitmap bitmap = LoadPlate(plate);
        const core::PlateSize expected = core::PlateSizeOf(plate);
        EXPECT_EQ(bitmap.Width(), expected.width) << "plate " << plate;
        EXPECT_EQ(bitmap.Height(), expected.height) << "plate " << plate;
    }
}

// The wrapper's size is compared with what GDI reports for the bitmap handle, so the two cannot
// drift apart unnoticed.
TEST(LoadPlate, FirstPlateIsA131By132BitmapWithManyColours) {
    const Bitmap plate = LoadPlate(1);
    ASSERT_FALSE(plate.Empty());
    EXPECT_EQ(plate.Width(), 131);
    EXPECT_EQ(plate.Height(), 132);
    BITMAP info{};
    ASSERT_NE(GetObjectW(plate.Handle(), sizeof(info), &info), 0);
    EXPECT_EQ(info.bmWidth, 131);
    EXPECT_EQ(info.bmHeight, 132);
    EXPECT_EQ(info.bmBitsPixel, 32);

    // Dots of many colours on a light ground: a decoder that failed silently would leave one
    // colour (or none) behind. JPEG pixels are opaque.
    std::set<std::uint32_t> colours;
    bool opaque = true;
    for (int y = 0; y < plate.Height(); ++y) {
        for (int x = 0; x < plate.Width(); ++x) {
            // The mask drops the top byte, which holds alpha, so pixels differing in opacity alone
            // count as one colour.
            colours.insert(plate.Pixel(x, y) & 0xFFFFFF);
            opaque = opaque && (plate.Pixel(x, y) >> 24) == 0xFF;
        }
    }
    EXPECT_GT(colours.size(), 50u);
    EXPECT_TRUE(opaque);
}

TEST(LoadPlate, LoadingTheSamePlateTwiceGivesTheSamePixels) {
    const Bitmap first = LoadPlate(26);
    const Bitmap second = LoadPlate(26);
    // One byte count serves both buffers below, so unequal sizes must stop the test before the
    // second is read past its end.
    ASSERT_EQ(first.Width(), second.Width());
    ASSERT_EQ(first.Height(), second.Height());
    // Four bytes a pixel with no row padding: a 131 by 132 plate gives 131 * 132 * 4 = 69168
    // bytes.
    const std::size_t size = static_cast<std::size_t>(first.Width()) * first.Height() * 4;
    EXPECT_EQ(std::vector<std::uint8_t>(first.Bits(), first.Bits() + size),
              std::vector<std::uint8_t>(second.Bits(), second.Bits() + size));
}

TEST(LoadPlate, MissingPlatesFailWithTheResourceNotFoundErrorNamingThem) {
    // 0 and 37 lie just outside the plate numbers 1 to 36; -1 asks for the name "JpgImage_-1".
    for (int plate : {0, 37, -1}) {
        const std::string name = "JpgImage_" + std::to_string(plate);
        try {
            LoadPlate(plate);
            ADD_FAILURE() << "plate " << plate << " loaded";
        } catch (const form::ResourceNotFoundError& error) {
            EXPECT_EQ(std::string(error.what()), "Resource " + name + " not found");
        }
    }
}

TEST(DecodePicture, DataThatIsNoJpegFailsWithThePictureDataError) {
    struct BadData {
        const char* what;
        std::vector<std::byte> bytes;
    };
    const auto bytesOf = [](std::span<const std::byte> data) {
        return std::vector<std::byte>(data.begin(), data.end());
    };
    // A copy is taken so that it can be shortened. Its 20 bytes still begin with the JPEG marker,
    // so recognising the file's start is not enough to pass this case.
    std::vector<std::byte> cutPlate = bytesOf(LoadRawDataResource("JpgImage_1"));
    cutPlate.resize(20);
    // The GIF is a whole picture in another format: it must be refused because the caller asked
    // for JPEG, not because its data is damaged.
    const std::vector<BadData> cases = {
        {"empty", {}},
        {"text", bytesOf(std::as_bytes(std::span("not a picture at all")))},
        {"a GIF", bytesOf(LoadRawDataResource(BannerResourceName))},
        {"the first 20 bytes of a plate", cutPlate},
    };
    for (const BadData& c : cases) {
        try {
            // The bytes are passed in directly, so the resource name serves here to label the
            // error, and no resource 99 has to exist.
            DecodePicture(c.bytes, PictureFormat::Jpeg, "JpgImage_99");
            ADD_FAILURE() << c.what << " decoded as a JPEG";
        } catch (const form::PictureDataError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "Picture data of resource JpgImage_99 cannot be decoded")
                << c.what;
        }
    }
}

TEST(LoadPictureResource, BannerAndQrCodeDecodeFromTheirFormats) {
    const Bitmap banner = LoadPictureResource(BannerResourceName, PictureFormat::Gif);
    EXPECT_GT(banner.Width(), banner.Height()) << "a banner is wide";
    const Bitmap qrCode = LoadPictureResource(QrCodeResourceName, PictureFormat::Png);
    EXPECT_EQ(qrCode.Width(), qrCode.Height()) << "a QR code is square";
    // Two sides of zero would also be equal, so the width is checked as well.
    EXPECT_GT(qrCode.Width(), 20);
}

}  // namespace

}  // namespace win32
