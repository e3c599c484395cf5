#include "tools/picturegen/SiteAddress.h"

#include <gtest/gtest.h>

#include <ostream>

namespace resources {

namespace {

struct AddressCase {
    const char* address;
    bool accepted;
};

// Names each case by its address in the test's listing.
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << '"' << c.address << '"';
}

class SiteBaseAddressCheck : public testing::TestWithParam<AddressCase> {};

// The generator refuses a site root that would give broken page addresses when the page
// path is appended to it.
TEST_P(SiteBaseAddressCheck, AcceptsOnlyHttpAndHttpsRootsEndingWithASlash) {
    EXPECT_EQ(picturegen::IsSiteBaseAddress(GetParam().address), GetParam().accepted)
        << GetParam().address;
}

INSTANTIATE_TEST_SUITE_P(Addresses, SiteBaseAddressCheck,
                         testing::Values(AddressCase{"http://quenvoria.example/", true},
                                         AddressCase{"http://a.example/sub/", true},
                                         AddressCase{"http://quenvoria.example", false},
                                         AddressCase{"https://quenvoria.example/", true},
                                         AddressCase{"https://a.example:8443/sub/", true},
                                         AddressCase{"https://quenvoria.example", false},
                                         AddressCase{"https:///", false},
                                         AddressCase{"ftp://quenvoria.example/", false},
                                         AddressCase{"httpx://quenvoria.example/", false},
                                         AddressCase{"quenvoria.example/", false},
                                         AddressCase{"http:///", false}, AddressCase{"", false}));

}  // namespace

}  // namespace resources
