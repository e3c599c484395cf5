/*
 * Turns a text into a square QR picture with a logo in its centre. Encode yields the module
 * matrix, LayoutFor fits it to the fixed picture size, and the two painters then draw on the same
 * white image. The logo must come after the modules, because it works by covering them.
 */
#include "tools/picturegen/QrPicture.h"

#include "tools/picturegen/IconPicture.h"

#include <qrencode.h>

#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace picturegen {
namespace {

struct QrCodeDeleter {
    void operator()(QRcode* code) const { QRcode_free(code); }
};
using QrCodePtr = std::unique_ptr<QRcode, QrCodeDeleter>;

// The logo's side as a share of the symbol's side; its area stays near 5 %, far below the
// roughly 30 % of damage that level H error correction repairs.
const qreal LogoShare = 0.22;

// Version 0 lets libqrencode choose the smallest symbol that holds the text at level H. The text
// passes as a C string, so it ends at its first null byte.
QrCodePtr Encode(const std::string& text) {
    QrCodePtr code(QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_H));
    if (!code) {
        throw std::runtime_error("QR encoder could not encode \"" + text + "\"");
    }
    return code;
}

struct Layout {
    int moduleSize = 0;
    int origin = 0;  // pixel position of the symbol's top-left module, on both axes
    int symbolPixels = 0;
};

// Integer division keeps modules at whole pixels, and what is left over widens the margin. For 29
// modules, 280 / 37 gives 7 pixels each, a 203-pixel symbol and an origin of 38, more than the 28
// pixels of four quiet modules.
Layout LayoutFor(int modules) {
    const int moduleSize = QrPictureSize / (modules + 2 * QrQuietZoneModules);
    if (moduleSize < 1) {
        throw std::runtime_error("QR code too large for the picture");
    }
    const int symbolPixels = modules * moduleSize;
    return {moduleSize, (QrPictureSize - symbolPixels) / 2, symbolPixels};
}

void PaintModules(QImage& picture, const QRcode& code, const Layout& layout) {
    QPainter painter(&picture);
    for (int row = 0; row < code.width; ++row) {
        for (int column = 0; column < code.width; ++column) {
            // Only the lowest bit tells dark from light; libqrencode uses the higher bits for the
            // module's role.
            const bool dark = code.data[row * code.width + column] & 1;
            if (dark) {
                painter.fillRect(layout.origin + column * layout.moduleSize,
                                 layout.origin + row * layout.moduleSize, layout.moduleSize,
                                 layout.moduleSize, Qt::black);
            }
        }
    }
}

// The icon on a white rounded backing that keeps it apart from the surrounding modules.
void PaintLogo(QImage& picture, const Layout& layout) {
    // With a 203-pixel symbol of 7-pixel modules the side is 45, and a margin of 3.5 leaves 38
    // pixels for the icon.
    const qreal side = std::round(layout.symbolPixels * LogoShare);
    const qreal centre = layout.origin + layout.symbolPixels / 2.0;
    const QRectF backing(centre - side / 2, centre - side / 2, side, side);
    const qreal margin = std::max<qreal>(2.0, layout.moduleSize / 2.0);
    const QRectF iconArea = backing.adjusted(margin, margin, -margin, -margin);

    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(backing, side * 0.18, side * 0.18);
    painter.drawImage(iconArea, PaintIcon());
}

}  // namespace

QImage PaintQrCode(const std::string& text) {
    const QrCodePtr code = Encode(text);
    const Layout layout = LayoutFor(code->width);
    QImage picture(QrPictureSize, QrPictureSize, QImage::Format_RGB888);
    picture.fill(Qt::white);
    PaintModules(picture, *code, layout);
    PaintLogo(picture, layout);
    return picture;
}

}  // namespace picturegen
