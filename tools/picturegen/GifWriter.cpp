/*
 * Encodes a paletted picture as a GIF in memory through giflib. EncodeGif validates the picture,
 * builds the colour table and opens an encoder that appends to a QByteArray; WriteImage then sends
 * the screen descriptor, the image descriptor and the rows in the order the format requires. Check
 * turns giflib's failures into exceptions, and an opened encoder is closed on success and failure
 * alike.
 */
#include "tools/picturegen/GifWriter.h"

#include <gif_lib.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace picturegen {
namespace {

// giflib writes through this callback; the file ends up in the QByteArray behind UserData.
int AppendToBuffer(GifFileType* gif, const GifByteType* bytes, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), length);
    // giflib treats any count other than the requested length as a failed write.
    return length;
}

void Check(int result, int error, const char* step) {
    if (result == GIF_ERROR) {
        throw std::runtime_error(std::string("GIF encoder failed at ") + step + ": " +
                                 GifErrorString(error));
    }
}

struct ColorMapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

// GIF colour tables hold a power of two entries, at least two; unused ones stay black.
std::unique_ptr<ColorMapObject, ColorMapDeleter> MakeColourTable(const std::vector<QRgb>& palette) {
    // Five colours give a table of 8, and an empty palette still gives 2. GifMakeMapObject returns
    // null for a size that is not a power of two.
    int size = 2;
    while (size < static_cast<int>(palette.size())) {
        size *= 2;
    }
    std::unique_ptr<ColorMapObject, ColorMapDeleter> map(GifMakeMapObject(size, nullptr));
    if (!map) {
        throw std::runtime_error("GIF encoder could not allocate a colour table");
    }
    for (int i = 0; i < size; ++i) {
        const QRgb colour = i < static_cast<int>(palette.size()) ? palette[i] : qRgb(0, 0, 0);
        map->Colors[i] = {static_cast<GifByteType>(qRed(colour)),
                          static_cast<GifByteType>(qGreen(colour)),
                          static_cast<GifByteType>(qBlue(colour))};
    }
    return map;
}

void WriteImage(GifFileType* gif, const tools::PalettedImage& image, ColorMapObject* table) {
    Check(EGifPutScreenDesc(gif, image.width, image.height, table->BitsPerPixel, 0, table),
          gif->Error, "screen descriptor");
    // With no local table the indices refer to the global one, and false means not interlaced, so
    // rows go out from top to bottom.
    Check(EGifPutImageDesc(gif, 0, 0, image.width, image.height, false, nullptr), gif->Error,
          "image descriptor");
    std::vector<GifPixelType> line(static_cast<std::size_t>(image.width));
    for (int y = 0; y < image.height; ++y) {
        const auto first = image.indices.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        // EGifPutLine takes a non-const pointer, so each row goes through a scratch line and the
        // picture stays untouched.
        std::copy(first, first + image.width, line.begin());
        Check(EGifPutLine(gif, line.data(), image.width), gif->Error, "pixel data");
    }
}

}  // namespace

QByteArray EncodeGif(const tools::PalettedImage& image) {
    // WriteImage steps through the indices by width without bounds checks of its own and relies on
    // this size check.
    if (image.palette.size() > tools::MaxPaletteSize ||
        image.indices.size() != static_cast<std::size_t>(image.width) * image.height) {
        throw std::invalid_argument("EncodeGif needs at most 256 colours and one index a pixel");
    }
    const auto table = MakeColourTable(image.palette);
    QByteArray bytes;
    int error = 0;
    // The encoder keeps the address of bytes as UserData, so bytes must stay in place until the
    // encoder is closed.
    GifFileType* gif = EGifOpen(&bytes, AppendToBuffer, &error);
    Check(gif ? GIF_OK : GIF_ERROR, error, "open");
    // No extension blocks are written, so the plain GIF87a header is the honest one.
    EGifSetGifVersion(gif, false);
    try {
        WriteImage(gif, image, table.get());
    } catch (...) {
        // The handle is a raw pointer that no destructor frees, so it is closed here before the
        // exception travels on.
        EGifCloseFile(gif, &error);
        throw;
    }
    // Closing writes the GIF trailer, so bytes is a complete file only after this succeeds.
    Check(EGifCloseFile(gif, &error), error, "close");
    return bytes;
}

}  // namespace picturegen
