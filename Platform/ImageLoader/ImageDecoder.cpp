/*
 * Checks the leading bytes and hands PNG data to UIImage, while JPEG data is decoded here through
 * libjpeg into tightly packed RGBA rows. libjpeg reports fatal errors through a callback that must
 * not return, so a long jump carries them back to the decoder, which reports false. The public
 * function turns each such failure into a DecodingError.
 */
#include "ImageLoader/ImageDecoder.hpp"

#include "CoreGraphics/CGImage.hpp"
#include "Foundation/Shared.hpp"
#include "ImageLoader/ImageLoaderError.hpp"
#include "UIKit/UIImage.hpp"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <vector>

namespace ImageLoader {

namespace {

bool isPNG(const Foundation::Data& data) {
    static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The size test comes first, so that shorter data is not read past its end.
    return data.size() >= 8 && std::equal(std::begin(signature), std::end(signature), data.begin());
}

bool isJPEG(const Foundation::Data& data) {
    return data.size() >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

// base must stay the first member: libjpeg keeps a pointer to it, and the error callback casts
// that pointer back to the whole struct.
struct JPEGErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
};

// Replaces libjpeg's default handler, which would end the process.
[[noreturn]] void jumpOnError(j_common_ptr info) {
    std::longjmp(reinterpret_cast<JPEGErrorManager*>(info->err)->jump, 1);
}

// RGBA rows of the JPEG; empty when it does not decode. No C++ objects with destructors live
// across the setjmp, so a jump out of the decoder leaks nothing.
bool decodeJPEG(const Foundation::Data& data, std::vector<std::uint8_t>& rgba, std::size_t& width,
                std::size_t& height) {
    jpeg_decompress_struct info{};
    JPEGErrorManager errors{};
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = jumpOnError;
    // Returns 0 when first called and 1 after a jump. It has to be set before the first decompress
    // call, since any of them may raise an error.
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header is read, because reading it resets the output colour space to a
    // default. This format also fills alpha with 255.
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    width = info.output_width;
    height = info.output_height;
    rgba.resize(width * height * 4);
    while (info.output_scanline < info.output_height) {
        // With a width of 10, row 2 starts at byte 80. jpeg_read_scanlines advances
        // output_scanline, which moves the loop on.
        JSAMPROW row = rgba.data() + static_cast<std::size_t>(info.output_scanline) * width * 4;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

std::shared_ptr<UIImage> decodeImage(const Foundation::Data& data) {
    if (isPNG(data)) {
        auto image = UIImage::make(std::span<const std::uint8_t>(data.data(), data.size()));
        if (!image) throw DecodingError("The PNG image could not be decoded");
        return image;
    }
    if (!isJPEG(data)) throw DecodingError("The data is neither a PNG nor a JPEG image");
    std::vector<std::uint8_t> rgba;
    std::size_t width = 0;
    std::size_t height = 0;
    if (!decodeJPEG(data, rgba, width, height) || width == 0 || height == 0)
        throw DecodingError("The JPEG image could not be decoded");
    CGImage::Layout layout;
    layout.width = width;
    layout.height = height;
    // Must match the rows written above, which have no padding.
    layout.bytesPerRow = width * 4;
    layout.alphaInfo = CGImageAlphaInfo::premultipliedLast; // opaque: alpha 255
    return Foundation::makeShared<UIImage>(
        Foundation::makeShared<CGImage>(layout, std::move(rgba)));
}

} // namespace ImageLoader
