#include <gtest/gtest.h>

#include <string>

#include "generated/BuildInfo.h"
#include "tests/support/ExpectedTexts.h"

namespace form {

namespace {

// The one home of the program's names holds what the program must show and send.
TEST(BuildInfoTest, HoldsTheProgramsNamesAndVersion) {
    EXPECT_STREQ(BuildInfo::ApplicationTitle, expected::Title);
    EXPECT_STREQ(BuildInfo::VersionText, expected::Version);
    EXPECT_STREQ(BuildInfo::ApplicationId, expected::AppId);
    EXPECT_STREQ(BuildInfo::OnlineTestPath, expected::OnlineTestPath);
    EXPECT_STREQ(BuildInfo::PlateResourcePrefix, expected::PlatePrefix);
    EXPECT_STREQ(BuildInfo::SingleInstanceName, "Drelmocast");
    EXPECT_STREQ(BuildInfo::VisualStyleName, "Luna");
}

}  // namespace

}  // namespace form
