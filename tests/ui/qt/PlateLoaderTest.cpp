/*
 * Checks that PlateLoader returns plates at their listed size and reports an absent plate
 * differently from one that does not decode. The loader cases use a fresh FixturePlates folder,
 * altered where needed before the load, and the last case reads the plates built into the program.
 */
#include <gtest/gtest.h>

#include "tests/ui/qt/QtPrinters.h"

#include <QFile>

#include "form/ResourceErrors.h"
#include "resources/ResourcePaths.h"
#include "tests/ui/qt/FixturePlates.h"
#include "ui/qt/Plates.h"

namespace qt {

namespace {

TEST(PlateLoaderTest, DecodesEachPlateAtItsNaturalSize) {
    FixturePlates plates;
    const PlateLoader loader(plates.Root());
    for (int n : {1, 26, 30, 36}) {
        const QImage plate = loader.Load(n);
        EXPECT_EQ(plate.size(), ExpectedPlateSize(n)) << "plate " << n;
    }
}

TEST(PlateLoaderTest, MissingPlateRaisesAnErrorNamingTheResource) {
    FixturePlates plates;
    const PlateLoader loader(plates.Root());
    try {
        // Plates run from 1 to 36, so 37 is the first number past the end and has no file.
        loader.Load(37);
        FAIL() << "plate 37 does not exist";
    } catch (const form::ResourceNotFoundError& e) {
        EXPECT_STREQ(e.what(), "Resource JpgImage_37 not found");
    }
}

TEST(PlateLoaderTest, UndecodableDataRaisesAnErrorNamingTheResource) {
    FixturePlates plates;
    plates.Damage(5);
    const PlateLoader loader(plates.Root());
    try {
        loader.Load(5);
        FAIL() << "plate 5 holds no picture";
    } catch (const form::PictureDataError& e) {
        EXPECT_NE(std::string(e.what()).find("JpgImage_5"), std::string::npos) << e.what();
    }
    // Damage rewrites a single file, so the next plate must still load through the same loader.
    EXPECT_NO_THROW(loader.Load(6));
}

TEST(PlateLoaderTest, APictureOfAnotherKindIsNoPlate) {
    QFile banner(ResourcePaths::Banner);
    ASSERT_TRUE(banner.open(QIODevice::ReadOnly)) << "the banner is not built in";
    // A GIF picture, which Qt reads when it guesses the kind from the data.
    FixturePlates plates;
    QFile plate7(plates.Root() + "JPGIMAGE_7");
    ASSERT_TRUE(plate7.open(QIODevice::WriteOnly));
    plate7.write(banner.readAll());
    plate7.close();
    // Shows that Qt can read the copied file when it guesses the kind, so the exception expected
    // below comes from the loader insisting on its own kind, not from broken data. The close above
    // comes first so that the bytes are flushed before this read.
    ASSERT_FALSE(QImage(plate7.fileName()).isNull());
    const PlateLoader loader(plates.Root());
    EXPECT_THROW(loader.Load(7), form::PictureDataError);
}

// The plates built into the program: every one is found by its built name and decodes to its
// listed size.
TEST(BuiltInPlatesTest, EveryPlateDecodesToItsListedSize) {
    const PlateLoader loader(ResourcePaths::PlateRoot);
    for (int n = 1; n <= 36; ++n) {
        EXPECT_EQ(loader.Load(n).size(), ExpectedPlateSize(n)) << "plate " << n;
    }
    EXPECT_THROW(loader.Load(37), form::ResourceNotFoundError);
}

}  // namespace

}  // namespace qt
