/*
 * Packs RGB pixels into JPEG bytes in memory and unpacks them again through libjpeg, with plain
 * file reading and writing beside it. Both codec functions follow libjpeg's fixed order of calls:
 * error manager, create, settings, start, rows, finish, destroy. An error inside the library jumps
 * back to the setjmp of the running function, which frees the library's state and throws
 * std::runtime_error.
 */
#include "tools/plategen/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <jpeglib.h>

namespace plategen {

namespace {

// libjpeg reports errors by calling error_exit; jump back out instead of ending the process.
struct JumpingErrorManager {
    // Must stay the first member: libjpeg knows only this part, and JumpOut casts its address back
    // to the whole struct.
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

// libjpeg requires that error_exit never return. The text is formatted before the jump, while the
// library's state still exists to describe the error.
void JumpOut(j_common_ptr info) {
    auto* manager = reinterpret_cast<JumpingErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    std::longjmp(manager->jump, 1);
}

}  // namespace

std::vector<std::uint8_t> EncodePlateJpeg(const tools::RgbImage& image) {
    jpeg_compress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Returns 0 when first called and 1 when JumpOut lands here. It comes before the create call
    // because that call can already fail.
    if (setjmp(errors.jump)) {
        jpeg_destroy_compress(&info);
        std::free(buffer);
        throw std::runtime_error(std::string("JPEG encoding failed: ") + errors.message);
    }
    jpeg_create_compress(&info);
    // Given a null buffer, libjpeg allocates one with malloc, so this function has to free it on
    // both ways out.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(image.width);
    info.image_height = static_cast<JDIMENSION>(image.height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on the input colour space, so that is set first; they also halve the
    // chroma resolution, so the sampling factors are set afterwards.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, PlateJpegQuality, TRUE);
    for (int c = 0; c < 3; ++c) {
        info.comp_info[c].h_samp_factor = 1;
        info.comp_info[c].v_samp_factor = 1;
    }
    info.optimize_coding = TRUE;
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // Rows lie end to end, three bytes a pixel: at width 400, row 2 starts at byte 2400.
        auto* row = const_cast<JSAMPLE*>(image.pixels.data() +
                                         static_cast<std::size_t>(info.next_scanline) *
                                             static_cast<std::size_t>(image.width) * 3);
        jpeg_write_scanlines(&info, &row, 1);
    }
    // Buffer and size hold their final values only after this call.
    jpeg_finish_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    jpeg_destroy_compress(&info);
    std::free(buffer);
    return bytes;
}

DecodedJpeg DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
    jpeg_decompress_struct info{};
    JumpingErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = JumpOut;
    DecodedJpeg decoded;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        throw std::runtime_error(std::string("JPEG decoding failed: ") + errors.message);
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    // These facts come from the header, so they can be taken before any pixel is decoded.
    decoded.facts.jfif = info.saw_JFIF_marker;
    decoded.facts.baseline = !info.progressive_mode && !info.arith_code && info.data_precision == 8;
    decoded.facts.components = info.num_components;
    for (int c = 1; c < info.num_components; ++c) {
        decoded.facts.widestChromaSampling =
            std::max({decoded.facts.widestChromaSampling, info.comp_info[c].h_samp_factor,
                      info.comp_info[c].v_samp_factor});
    }
    // Reading the header sets a default output space, so this choice must follow it.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    tools::RgbImage& image = decoded.image;
    // The output size is settled once decompression has started.
    image.width = static_cast<int>(info.output_width);
    image.height = static_cast<int>(info.output_height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height * 3);
    while (info.output_scanline < info.output_height) {
        JSAMPLE* row = image.pixels.data() + static_cast<std::size_t>(info.output_scanline) *
                                                 static_cast<std::size_t>(image.width) * 3;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return decoded;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace plategen
