#include "tests/resources/PictureFiles.h"
#include "tests/resources/QrDecoding.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <string>
#include <vector>

#include "generated/BuildInfo.h"
#include "resources/ResourcePaths.h"

namespace resources {

// The QR code as the program carries it, read from its own embedded resources: whatever
// SiteBaseAddress the build was configured with, a phone that scans it must land on this
// build's online test.
namespace {

// Written out from the two build settings rather than through the program's own address
// function, so that the check does not share its code with what it checks.
std::string ThisBuildsOnlineTestAddress() {
    return std::string(BuildInfo::SiteBaseAddress) + BuildInfo::OnlineTestPath;
}

QByteArray EmbeddedQrCodeFile() {
    QFile file(ResourcePaths::QrCode);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(EmbeddedQrCode, DecodesToThisBuildsOnlineTestAddress) {
    const QImage picture(ResourcePaths::QrCode);
    ASSERT_FALSE(picture.isNull()) << "the program carries no QR code picture";
    EXPECT_EQ(DecodeQrCodes(picture), std::vector<std::string>{ThisBuildsOnlineTestAddress()});
}

// The page lays the picture out at its natural size, so one drawn for another address must
// have the committed picture's size and form.
TEST(EmbeddedQrCode, IsA280PixelSquareEightBitRgbPng) {
    const PngHeader header = ReadPngHeader(EmbeddedQrCodeFile());
    EXPECT_EQ(header.width, 280u);
    EXPECT_EQ(header.height, 280u);
    EXPECT_EQ(header.bitDepth, 8);
    EXPECT_EQ(header.colourType, 2) << "expected truecolour RGB without alpha or palette";
}

// A build for the address the committed picture encodes carries that very file; any other
// build carries a picture of its own.
TEST(EmbeddedQrCode, IsTheCommittedFileExactlyWhenThatEncodesThisBuildsAddress) {
    const QByteArray committed = ReadCommittedPicture("images/qrcode.png");
    ASSERT_FALSE(committed.isEmpty()) << "resources/images/qrcode.png is missing";
    const bool committedFits = CommittedQrCodeAddress() == ThisBuildsOnlineTestAddress();
    EXPECT_EQ(EmbeddedQrCodeFile() == committed, committedFits)
        << "committed picture encodes " << CommittedQrCodeAddress() << ", this build's "
        << "online test is " << ThisBuildsOnlineTestAddress();
}

}  // namespace

}  // namespace resources
