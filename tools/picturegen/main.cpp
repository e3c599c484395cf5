// picturegen <resources-dir> <site-base-address> [title-font-file]
// picturegen --qr-code <png-file> <site-base-address>
//
// The first form draws images/banner.gif, images/qrcode.png and the icon (icons/quenvoria.png,
// 128 pixels; quenvoria-48.png; quenvoria.svg; quenvoria.ico; the web app's
// icons/web/icon-192.png, icon-512.png and icon-maskable-512.png) under <resources-dir>, and
// records the address the QR code encodes, the online test page of <site-base-address>, in
// images/qrcode.address: the build compares it with its own address to tell whether the
// committed picture fits. The second form draws the QR code alone into <png-file>, for a build
// whose address the committed picture does not encode.

#include "form/WebAddresses.h"
#include "tools/common/FontLoading.h"
#include "tools/common/PaletteReduction.h"
#include "tools/picturegen/BannerPicture.h"
#include "tools/picturegen/GifWriter.h"
#include "tools/picturegen/IcoWriter.h"
#include "tools/picturegen/IconPicture.h"
#include "tools/picturegen/QrPicture.h"
#include "tools/picturegen/SiteAddress.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

const char* const DefaultTitleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

void Save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

void SavePng(const QString& path, const QImage& image) {
    if (!image.save(path, "PNG")) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

QString MakeFolder(const QString& resources, const QString& name) {
    if (!QDir(resources).mkpath(name)) {
        throw std::runtime_error("cannot create " + name.toStdString());
    }
    return resources + "/" + name + "/";
}

void DrawAll(const QString& resources, const std::string& siteBase, const QString& fontFile) {
    const QString images = MakeFolder(resources, "images");
    const QString icons = MakeFolder(resources, "icons");
    const QString family = tools::LoadFontFamily(fontFile);
    Save(images + "banner.gif",
         picturegen::EncodeGif(tools::ReduceToPalette(picturegen::PaintBanner(family))));
    const std::string qrAddress = form::OnlineTestAddress(siteBase);
    SavePng(images + "qrcode.png", picturegen::PaintQrCode(qrAddress));
    Save(images + "qrcode.address", QByteArray::fromStdString(qrAddress + "\n"));
    const QImage icon = picturegen::PaintIcon();
    SavePng(icons + "quenvoria.png", icon);
    SavePng(icons + "quenvoria-48.png", picturegen::PaintIcon(48));
    Save(icons + "quenvoria.svg", picturegen::IconSvg().toUtf8());
    Save(icons + "quenvoria.ico", picturegen::EncodeIco(icon));
    // The web app's icons for its manifest.
    const QString web = MakeFolder(icons, "web");
    SavePng(web + "icon-192.png", picturegen::PaintIcon(192));
    SavePng(web + "icon-512.png", picturegen::PaintIcon(512));
    SavePng(web + "icon-maskable-512.png", picturegen::PaintMaskableIcon(512));
}

}  // namespace

int main(int argc, char* argv[]) {
    // A command-line tool: it needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication app(argc, argv);
    const bool qrCodeOnly = argc == 4 && std::string(argv[1]) == "--qr-code";
    const int addressArgument = qrCodeOnly ? 3 : 2;
    if (argc < 3 || argc > 4 || !picturegen::IsSiteBaseAddress(argv[addressArgument])) {
        std::fprintf(stderr,
                     "usage: picturegen <resources-dir> <site-base-address> [title-font-file]\n"
                     "       picturegen --qr-code <png-file> <site-base-address>\n"
                     "The site address is an http or https address ending with \"/\".\n");
        return 2;
    }
    try {
        if (qrCodeOnly) {
            SavePng(QString::fromLocal8Bit(argv[2]),
                    picturegen::PaintQrCode(form::OnlineTestAddress(argv[3])));
        } else {
            DrawAll(QString::fromLocal8Bit(argv[1]), argv[2],
                    QString::fromLocal8Bit(argc == 4 ? argv[3] : DefaultTitleFont));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picturegen: %s\n", error.what());
        return 1;
    }
    return 0;
}
