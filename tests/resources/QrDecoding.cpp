/*
 * Turns a picture into grey bytes, has zbar scan them for QR codes and collects the text of each
 * symbol found. The deleters tie zbar's C objects to unique_ptr, so they are released however the
 * function ends. A picture without a readable code gives an empty list.
 */
#include "tests/resources/QrDecoding.h"

#include <zbar.h>

#include <memory>

namespace resources {

// In C++ the C interface of zbar lives in namespace zbar.
using namespace zbar;

namespace {

struct ScannerDeleter {
    void operator()(zbar_image_scanner_t* scanner) const { zbar_image_scanner_destroy(scanner); }
};
struct ImageDeleter {
    void operator()(zbar_image_t* image) const { zbar_image_destroy(image); }
};

}  // namespace

std::vector<std::string> DecodeQrCodes(const QImage& picture) {
    // zbar reads 8-bit grey rows without padding.
    const QImage grey = picture.convertToFormat(QImage::Format_Grayscale8);
    std::vector<unsigned char> pixels;
    for (int y = 0; y < grey.height(); ++y) {
        // QImage aligns rows to 4 bytes, so a row 30 wide occupies 32; only the first width()
        // bytes are picture.
        const uchar* line = grey.constScanLine(y);
        pixels.insert(pixels.end(), line, line + grey.width());
    }

    std::unique_ptr<zbar_image_scanner_t, ScannerDeleter> scanner(zbar_image_scanner_create());
    // ZBAR_NONE addresses all symbologies, so this must come before QR is switched on again.
    zbar_image_scanner_set_config(scanner.get(), ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(scanner.get(), ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    std::unique_ptr<zbar_image_t, ImageDeleter> image(zbar_image_create());
    zbar_image_set_format(image.get(), zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(image.get(), static_cast<unsigned>(grey.width()),
                        static_cast<unsigned>(grey.height()));
    // With no cleanup handler zbar leaves the buffer alone; `pixels` is declared before the image
    // and therefore outlives it.
    zbar_image_set_data(image.get(), pixels.data(), pixels.size(), nullptr);
    zbar_scan_image(scanner.get(), image.get());

    std::vector<std::string> texts;
    for (const zbar_symbol_t* symbol = zbar_image_first_symbol(image.get()); symbol;
         symbol = zbar_symbol_next(symbol)) {
        texts.emplace_back(zbar_symbol_get_data(symbol), zbar_symbol_get_data_length(symbol));
    }
    return texts;
}

}  // namespace resources
