#include <gtest/gtest.h>

#include <QFile>

#include "resources/ResourcePaths.h"

namespace qt {

namespace {

// The resources sit in a static library; they must still reach the program that links it.
// Plates are stored under one letter case only, the one the loader asks for.
TEST(EmbeddedResourcesTest, PlatesAreStoredUnderUpperCaseNames) {
    const QString root = ResourcePaths::PlateRoot;
    for (int n : {1, 10, 36}) {
        EXPECT_TRUE(QFile::exists(root + "JPGIMAGE_" + QString::number(n))) << n;
        EXPECT_FALSE(QFile::exists(root + "JpgImage_" + QString::number(n))) << n;
    }
}

}  // namespace

}  // namespace qt
