#include "WebLinks.h"

#include <QDesktopServices>
#include <QUrl>

namespace {

void OpenWithDesktop(const QString& address) {
    QDesktopServices::openUrl(QUrl(address, QUrl::StrictMode));
}

AddressOpener& CurrentOpener() {
    static AddressOpener opener = OpenWithDesktop;
    return opener;
}

}  // namespace

QString SiteBaseAddress() {
    return QStringLiteral(QUENVORIA_SITE_BASE_ADDRESS);
}

QString UpdateAddress(const QString& base, const QString& appId, const QString& version) {
    return base + "?v=" + appId + version;
}

QString OnlineTestAddress(const QString& base) {
    return base + "ChaXun/Orlavinta/";
}

QString SiteHostName(const QString& base) {
    return QUrl(base).host();
}

void OpenAddress(const QString& address) {
    CurrentOpener()(address);
}

AddressOpener InstallAddressOpener(AddressOpener opener) {
    AddressOpener previous = CurrentOpener();
    CurrentOpener() = opener ? std::move(opener) : AddressOpener(OpenWithDesktop);
    return previous;
}
