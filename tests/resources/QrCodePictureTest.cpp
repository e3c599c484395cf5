/*
 * Tests the QR code picture in two forms: the committed file, which must match its recorded
 * address and the expected PNG format, and freshly painted ones, which must scan back to their
 * text and have the right geometry. Scanning goes through DecodeQrCodes; the geometry is measured
 * from the pixels by FindSymbol. The painted cases run once for each address in the parameter list
 * at the end.
 */
#include "tests/resources/PictureFiles.h"
#include "tests/resources/QrDecoding.h"
#include "tools/picturegen/QrPicture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "generated/BuildInfo.h"
#include "tools/picturegen/SiteAddress.h"

namespace resources {

namespace {

QImage CommittedQrCode() {
    return QImage::fromData(ReadCommittedPicture("images/qrcode.png"), "PNG");
}

// The build decides from the recorded address alone whether the committed picture fits, so
// the two must never part.
TEST(CommittedQrCode, DecodesToTheAddressRecordedBesideIt) {
    const QImage picture = CommittedQrCode();
    ASSERT_FALSE(picture.isNull()) << "resources/images/qrcode.png is missing or unreadable";
    const std::string recorded = CommittedQrCodeAddress();
    ASSERT_FALSE(recorded.empty()) << "resources/images/qrcode.address is missing or empty";
    // Comparing whole lists also fails when the scanner finds no code or more than one.
    EXPECT_EQ(DecodeQrCodes(picture), std::vector<std::string>{recorded})
        << "redraw the pictures with the regenerate_pictures target, which writes both files";
}

// The address recorded for the committed picture is one a build can have: a site root
// followed by the online test's path.
TEST(CommittedQrCode, RecordsTheOnlineTestPageOfASiteRoot) {
    const std::string recorded = CommittedQrCodeAddress();
    const std::string path = BuildInfo::OnlineTestPath;
    // Has to be fatal: with a recorded text shorter than the path, the size subtraction below
    // would wrap around.
    ASSERT_TRUE(recorded.ends_with(path)) << recorded;
    EXPECT_TRUE(picturegen::IsSiteBaseAddress(recorded.substr(0, recorded.size() - path.size())))
        << recorded;
}

TEST(CommittedQrCode, IsA280PixelSquareEightBitRgbPng) {
    // Looks at the file's own header, because a loaded QImage may use another pixel format than
    // the file.
    const PngHeader header = ReadPngHeader(ReadCommittedPicture("images/qrcode.png"));
    EXPECT_EQ(header.width, 280u);
    EXPECT_EQ(header.height, 280u);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 2) << "expected truecolour RGB without alpha or palette";
}

// Where the symbol sits inside the picture, measured from the top-left finder pattern,
// whose top row is seven modules of dark.
struct SymbolPlacement {
    int left = -1;
    int top = -1;
    int right = -1;  // first column after the symbol
    int moduleSize = 0;
};

bool IsDark(const QImage& picture, int x, int y) {
    return qGray(picture.pixel(x, y)) < 128;
}

// Scans row by row, so the first dark pixel is the corner of the top-left finder pattern. The dark
// run from there spans seven modules, and the last dark pixel of the same row belongs to the
// top-right finder. For 25 modules of 8 pixels starting at 40, the run is 56, the module size 56 /
// 7 = 8 and right is 240. An entirely light picture leaves moduleSize at 0.
SymbolPlacement FindSymbol(const QImage& picture) {
    SymbolPlacement placement;
    for (int y = 0; y < picture.height() && placement.top < 0; ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (IsDark(picture, x, y)) {
                placement.top = y;
                placement.left = x;
                break;
            }
        }
    }
    if (placement.top < 0) {
        return placement;
    }
    int run = 0;
    while (IsDark(picture, placement.left + run, placement.top)) {
        ++run;
    }
    placement.moduleSize = run / 7;
    for (int x = picture.width() - 1; x >= 0; --x) {
        if (IsDark(picture, x, placement.top)) {
            placement.right = x + 1;
            break;
        }
    }
    return placement;
}

class GeneratedQrCode : public testing::TestWithParam<std::string> {};

TEST_P(GeneratedQrCode, DecodesBackToItsText) {
    const QImage picture = picturegen::PaintQrCode(GetParam());
    EXPECT_EQ(DecodeQrCodes(picture), std::vector<std::string>{GetParam()});
}

TEST_P(GeneratedQrCode, FillsExactlyThePictureWithWholeModulesCentredInAQuietZone) {
    const QImage picture = picturegen::PaintQrCode(GetParam());
    EXPECT_EQ(picture.size(), QSize(280, 280));
    EXPECT_EQ(picture.format(), QImage::Format_RGB888);

    const SymbolPlacement symbol = FindSymbol(picture);
    // Stops here on a failed search, since the checks below divide by the module size.
    ASSERT_GT(symbol.moduleSize, 0);
    const int width = symbol.right - symbol.left;
    EXPECT_EQ(width % symbol.moduleSize, 0) << "symbol width is not whole modules";
    EXPECT_EQ(symbol.left, symbol.top) << "symbol is not placed on the diagonal";
    EXPECT_GE(symbol.left, 4 * symbol.moduleSize) << "quiet zone narrower than four modules";
    const int rightMargin = picture.width() - symbol.right;
    // An odd remainder cannot be split evenly: 29 modules of 7 pixels take 203 of 280, leaving
    // margins of 38 and 39.
    EXPECT_LE(std::abs(rightMargin - symbol.left), 1) << "symbol is not centred";
    // Whole modules as large as fit: one pixel more per module would not leave the quiet zone.
    const int modules = width / symbol.moduleSize;
    // The 8 stands for four quiet modules on each side. With 25 modules, 33 * 8 = 264 fits, while
    // 33 * 9 = 297 does not.
    EXPECT_GT((modules + 8) * (symbol.moduleSize + 1), 280);
}

TEST_P(GeneratedQrCode, CarriesAColouredLogoInItsCentre) {
    const QImage picture = picturegen::PaintQrCode(GetParam());
    const QRect centre(130, 130, 20, 20);
    int colourful = 0;
    // bottom() and right() of a QRect are inclusive, so this covers 130 to 149 both ways, 400
    // pixels in all.
    for (int y = centre.top(); y <= centre.bottom(); ++y) {
        for (int x = centre.left(); x <= centre.right(); ++x) {
            // Black, white and grey have saturation 0, so only logo pixels can add to the count.
            colourful += QColor(picture.pixel(x, y)).hsvSaturation() > 100;
        }
    }
    EXPECT_GT(colourful, centre.width() * centre.height() / 2);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, GeneratedQrCode,
    testing::Values("http://quenvoria.example/ChaXun/Orlavinta/", "http://a.example/",
                    "https://quenvoria.example/ChaXun/Orlavinta/",
                    "http://www.colour-vision-screening.example/downloads/mobile/"
                    "ChaXun/Orlavinta/index.html?from=desktop"));

TEST(GeneratedQrCode, RefusesATextTooLongForAnyQrCode) {
    // The largest QR symbol holds 2953 bytes, and a lowercase x cannot use the denser alphanumeric
    // mode.
    EXPECT_THROW(picturegen::PaintQrCode(std::string(3000, 'x')), std::runtime_error);
}

}  // namespace

}  // namespace resources
