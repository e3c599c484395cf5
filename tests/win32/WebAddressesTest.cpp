/*
 * Pins down the exact text of the addresses built from a base, the form of the built-in base, and
 * that an address passed to the current desktop is recorded unaltered.
 */
#include "WebAddresses.h"

#include <gtest/gtest.h>

#include "Desktop.h"
#include "ProgramTexts.h"
#include "RecordingDesktop.h"

namespace {

TEST(WebAddresses, UpdateAddressJoinsBaseQueryIdAndVersionWithNothingBetween) {
    EXPECT_EQ(UpdateAddress("http://quenvoria.example/", "Orlavinta", "1.0.20160127"),
              "http://quenvoria.example/?v=Orlavinta1.0.20160127");
    EXPECT_EQ(UpdateAddress("http://a.example/", "Orlavinta", "2.5"),
              "http://a.example/?v=Orlavinta2.5");
}

TEST(WebAddresses, OnlineTestAddressIsAFixedPathBelowTheBase) {
    EXPECT_EQ(OnlineTestAddress("http://quenvoria.example/"),
              "http://quenvoria.example/ChaXun/Orlavinta/");
}

TEST(WebAddresses, BuiltInSiteBaseIsAnHttpAddressEndingWithASlash) {
    const std::string base = ProgramTexts::SiteBaseAddress;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    EXPECT_EQ(base.rfind("http://", 0), 0u) << base;
    // Ends the test on an empty base, since back() on an empty string is undefined.
    ASSERT_FALSE(base.empty());
    EXPECT_EQ(base.back(), '/') << base;
}

TEST(WebAddresses, OpeningGoesThroughTheInstalledDesktopUnchanged) {
    // Must exist before the CurrentDesktop() calls: no other step installs it, and the checks read
    // its lists.
    RecordingDesktop desktop;
    const std::string address = UpdateAddress("http://a.example/", "Orlavinta", "1.0");
    CurrentDesktop().OpenAddress(address);
    CurrentDesktop().OpenAddress(OnlineTestAddress("http://a.example/"));
    EXPECT_EQ(desktop.addresses, (std::vector<std::string>{"http://a.example/?v=Orlavinta1.0",
                                                           "http://a.example/ChaXun/Orlavinta/"}));
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_TRUE(desktop.errors.empty());
}

}  // namespace
