/*
 * Checks the addresses built from the site's root, and the host name read out of an address. Most
 * tests pass fixed addresses, so their results don't depend on the build's configuration; the last
 * one reads the configured root and checks its scheme, closing slash and host.
 */
#include <gtest/gtest.h>

#include <string>

#include "form/WebAddresses.h"
#include "generated/BuildInfo.h"

namespace form {

namespace {

TEST(WebAddressesTest, UpdateAddressJoinsIdAndVersionWithoutSeparator) {
    EXPECT_EQ(form::UpdateAddress("http://quenvoria.example/", "Orlavinta", "1.0.20160127"),
              "http://quenvoria.example/?v=Orlavinta1.0.20160127");
    // Whatever the version box holds is taken as it is.
    EXPECT_EQ(form::UpdateAddress("http://a.example/", "Orlavinta", "2.5"),
              "http://a.example/?v=Orlavinta2.5");
}

TEST(WebAddressesTest, OnlineTestAddressIsAFixedPathBelowTheRoot) {
    EXPECT_EQ(form::OnlineTestAddress("http://quenvoria.example/"),
              "http://quenvoria.example/ChaXun/Orlavinta/");
}

struct HostCase {
    const char* address;
    const char* host;
};

class SiteHostNameTest : public testing::TestWithParam<HostCase> {};

TEST_P(SiteHostNameTest, IsTheAddressHost) {
    EXPECT_EQ(form::SiteHostName(GetParam().address), GetParam().host);
}

// Between them the cases put a port, a user name, a path or a query next to the host, and show
// that capitals come back in lower case. An address without a scheme gives an empty host.
INSTANTIATE_TEST_SUITE_P(
    Addresses, SiteHostNameTest,
    testing::Values(HostCase{"http://quenvoria.example/", "quenvoria.example"},
                    HostCase{"http://www.site.example:8080/", "www.site.example"},
                    HostCase{"http://user@Site.Example/a/b", "site.example"},
                    HostCase{"http://quenvoria.example?x=1", "quenvoria.example"},
                    HostCase{"https://Quenvoria.example:8443/", "quenvoria.example"},
                    HostCase{"quenvoria.example/", ""}));

TEST(WebAddressesTest, BuiltInRootIsAnHttpOrHttpsAddressEndingWithSlash) {
    const std::string base = BuildInfo::SiteBaseAddress;
    EXPECT_TRUE(base.starts_with("http://") || base.starts_with("https://")) << base;
    EXPECT_EQ(base.back(), '/') << base;
    // The empty string is SiteHostName's answer when it finds no host, so a root that is just a
    // scheme and slashes fails here.
    EXPECT_FALSE(form::SiteHostName(base).empty());
}

}  // namespace

}  // namespace form
