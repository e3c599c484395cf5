/*
 * Reads a GIF held in memory through giflib and copies the results into GifContents. ReadGif hands
 * giflib a ByteSource as its user data, and giflib calls ReadFromBuffer to draw bytes from it
 * while opening and slurping the file. Collect runs only after a successful slurp and before the
 * file is closed, because closing frees the memory it copies from. Failures to open or decode
 * become exceptions carrying giflib's error text.
 */
#include "tests/resources/GifReading.h"

#include <gif_lib.h>

#include <cstring>
#include <stdexcept>

namespace resources {

namespace {

// Refers to the caller's bytes without copying them, so they must outlive the decoding. The
// position is that of the next unread byte.
struct ByteSource {
    const QByteArray& bytes;
    int position = 0;
};

int ReadFromBuffer(GifFileType* gif, GifByteType* target, int wanted) {
    auto* source = static_cast<ByteSource*>(gif->UserData);
    // Never hands out more than is left: with 10 bytes remaining and 16 wanted it copies 10, and
    // at the end it returns 0. giflib treats a short count as a failed read.
    const int available =
        std::min(wanted, static_cast<int>(source->bytes.size()) - source->position);
    std::memcpy(target, source->bytes.constData() + source->position,
                static_cast<size_t>(available));
    source->position += available;
    return available;
}

// Flags are only ever set here, never cleared, so Collect can call this for several block lists
// and the findings add up.
void NoteExtensions(const ExtensionBlock* blocks, int count, GifContents& contents) {
    for (int i = 0; i < count; ++i) {
        const ExtensionBlock& block = blocks[i];
        // Bit 0 of a graphics control block's first data byte is its transparency flag.
        if (block.Function == GRAPHICS_EXT_FUNC_CODE && block.ByteCount >= 1 &&
            (block.Bytes[0] & 0x01)) {
            contents.declaresTransparency = true;
        }
        if (block.Function == APPLICATION_EXT_FUNC_CODE) {
            contents.hasApplicationExtension = true;
        }
    }
}

// Needs at least one slurped image, which Collect checks before calling.
void CopyFirstImage(const GifFileType& gif, GifContents& contents) {
    const SavedImage& image = gif.SavedImages[0];
    contents.imageLeft = image.ImageDesc.Left;
    contents.imageTop = image.ImageDesc.Top;
    contents.imageWidth = image.ImageDesc.Width;
    contents.imageHeight = image.ImageDesc.Height;
    contents.interlaced = image.ImageDesc.Interlace;
    // RasterBits holds one palette index per byte, so width times height bytes make up the image.
    contents.indices.assign(image.RasterBits,
                            image.RasterBits + static_cast<std::ptrdiff_t>(image.ImageDesc.Width) *
                                                   image.ImageDesc.Height);
}

void Collect(const GifFileType& gif, GifContents& contents) {
    contents.screenWidth = gif.SWidth;
    contents.screenHeight = gif.SHeight;
    contents.imageCount = gif.ImageCount;
    // The colour map is null when the file has no global table; the copied table then stays empty.
    if (gif.SColorMap) {
        for (int i = 0; i < gif.SColorMap->ColorCount; ++i) {
            const GifColorType& colour = gif.SColorMap->Colors[i];
            contents.globalColourTable.push_back(qRgb(colour.Red, colour.Green, colour.Blue));
        }
    }
    // giflib attaches extensions that precede an image to that image and keeps those after the
    // last image on the file, so both places have to be searched.
    NoteExtensions(gif.ExtensionBlocks, gif.ExtensionBlockCount, contents);
    for (int i = 0; i < gif.ImageCount; ++i) {
        const SavedImage& image = gif.SavedImages[i];
        NoteExtensions(image.ExtensionBlocks, image.ExtensionBlockCount, contents);
        contents.hasLocalColourTable |= image.ImageDesc.ColorMap != nullptr;
    }
    if (gif.ImageCount > 0) {
        CopyFirstImage(gif, contents);
    }
}

}  // namespace

GifContents ReadGif(const QByteArray& bytes) {
    GifContents contents;
    contents.signature = bytes.left(6).toStdString();
    ByteSource source{bytes};
    int error = 0;
    GifFileType* gif = DGifOpen(&source, ReadFromBuffer, &error);
    if (!gif) {
        throw std::runtime_error(std::string("giflib cannot open: ") + GifErrorString(error));
    }
    if (DGifSlurp(gif) != GIF_OK) {
        // The error text is taken before closing, since closing frees the structure it is read
        // from.
        const std::string message = GifErrorString(gif->Error);
        DGifCloseFile(gif, &error);
        throw std::runtime_error("giflib cannot read: " + message);
    }
    Collect(*gif, contents);
    DGifCloseFile(gif, &error);
    return contents;
}

}  // namespace resources
