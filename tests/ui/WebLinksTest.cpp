/*
 * Pins down the web addresses built from a site root, the host name taken from such a root, the
 * root compiled into the program, and the replaceable opener that receives an address.
 */
#include <gtest/gtest.h>

#include "QtPrinters.h"

#include <QStringList>

#include "WebLinks.h"

namespace {

TEST(WebLinksTest, UpdateAddressJoinsIdAndVersionWithoutSeparator) {
    EXPECT_EQ(UpdateAddress("http://quenvoria.example/", "Orlavinta", "1.0.20160127"),
              "http://quenvoria.example/?v=Orlavinta1.0.20160127");
    // Whatever the version box holds is taken as it is.
    EXPECT_EQ(UpdateAddress("http://a.example/", "Orlavinta", "2.5"),
              "http://a.example/?v=Orlavinta2.5");
}

TEST(WebLinksTest, OnlineTestAddressIsAFixedPathBelowTheRoot) {
    EXPECT_EQ(OnlineTestAddress("http://quenvoria.example/"),
              "http://quenvoria.example/ChaXun/Orlavinta/");
}

TEST(WebLinksTest, HostNameIsTheRootsHost) {
    EXPECT_EQ(SiteHostName("http://quenvoria.example/"), "quenvoria.example");
    // The port 8080 and the closing slash are dropped, which leaves the bare host.
    EXPECT_EQ(SiteHostName("http://www.site.example:8080/"), "www.site.example");
}

TEST(WebLinksTest, BuiltInRootIsAnHttpAddressEndingWithSlash) {
    const QString base = SiteBaseAddress();
    EXPECT_EQ(base, QStringLiteral(QUENVORIA_SITE_BASE_ADDRESS));
    EXPECT_TRUE(base.startsWith("http://")) << base.toStdString();
    // The addresses expected above put their path or query straight after the root, so the root
    // itself has to bring the slash.
    EXPECT_TRUE(base.endsWith("/")) << base.toStdString();
}

TEST(WebLinksTest, InstalledOpenerReceivesTheAddress) {
    QStringList opened;
    AddressOpener previous = InstallAddressOpener([&](const QString& a) { opened.append(a); });
    OpenAddress("http://quenvoria.example/x");
    // The opener refers to the local list, so the previous one goes back before that list is
    // destroyed.
    InstallAddressOpener(previous);
    EXPECT_EQ(opened, QStringList{"http://quenvoria.example/x"});
}

}  // namespace
