/*
 * Turns PNG data into images and back, and reads single colours. Decoding goes through cairo and
 * encoding through libpng. PNG stores straight alpha, while the pixel reader shared by pngData and
 * colorAt gives premultiplied values, so both divide by alpha. Data or layouts that cannot be read
 * give a null pointer, an empty vector or no colour.
 */
#include "CoreGraphics/CGImage.hpp"

#include "CoreGraphics/detail/CairoImage.hpp"

#include <cairo.h>
#include <png.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

// Borrows the PNG bytes, which must outlive the decoding call that reads through it.
struct ReadCursor {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* out, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    // The offset moves only after this check, so it stays within the data and the subtraction
    // cannot wrap. With 10 bytes and offset 8, a request for 4 fails and leaves the cursor in
    // place.
    if (cursor->data.size() - cursor->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, cursor->data.data() + cursor->offset, length);
    cursor->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

void writeChunk(png_structp png, png_bytep data, png_size_t length) {
    // The pointer is the one given to png_set_write_fn, encodePNG's output vector.
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

// The pixels as straight (not premultiplied) RGBA rows; empty when the image's layout cannot be
// read.
std::vector<std::uint8_t> straightRows(const CGImage& image) {
    std::vector<std::uint8_t> rows(image.width() * image.height() * 4);
    std::uint8_t rgba[4];
    std::uint8_t* out = rows.data();
    for (std::size_t y = 0; y < image.height(); ++y) {
        for (std::size_t x = 0; x < image.width(); ++x, out += 4) {
            // One unreadable pixel gives up the whole image, which pngData passes on as an empty
            // result.
            if (!detail::premultipliedPixel(image, x, y, rgba)) return {};
            const unsigned alpha = rgba[3];
            // Adding half of alpha rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64)
            // / 128 = 128. The cap at 255 covers a channel larger than its alpha, and alpha 0
            // gives black instead of dividing by zero.
            for (int i = 0; i < 3; ++i)
                out[i] = alpha == 0 ? 0
                                    : static_cast<std::uint8_t>(std::min(
                                          255u, (rgba[i] * 255u + alpha / 2) / alpha));
            out[3] = rgba[3];
        }
    }
    return rows;
}

// Encodes straight RGBA rows as a PNG, at zlib's fastest level: still lossless, and several
// times quicker than the default for screen-sized images at little cost in size. Empty on failure.
std::vector<std::uint8_t> encodePNG(const std::vector<std::uint8_t>& rows, std::size_t width,
                                    std::size_t height) {
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return {};
    png_infop info = png_create_info_struct(png);
    // These point into rows, width * 4 bytes apart, so rows must stay in place until the image is
    // written.
    std::vector<png_const_bytep> pointers(height);
    for (std::size_t y = 0; y < height; ++y)
        pointers[y] = rows.data() + y * width * 4;
    // libpng reports errors by jumping back here; nothing below owns anything that needs a
    // destructor to run.
    if (!info || setjmp(png_jmpbuf(png))) {
        // Reached when the info struct could not be made or after a libpng error. Clearing the
        // output keeps a half-written PNG from the caller.
        png_destroy_write_struct(&png, info ? &info : nullptr);
        out.clear();
        return out;
    }
    png_set_write_fn(png, &out, writeChunk, nullptr);
    png_set_compression_level(png, 1);
    // The up filter stores each byte's difference from the one above, so repeated rows turn into
    // zeros, which compress well even at level 1.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(pointers.data()));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

} // namespace

CGImage::CGImage(Layout layout, std::vector<std::uint8_t> bytes)
    : CGImage(layout, std::make_shared<const CGDataProvider>(std::move(bytes))) {}

CGImage::CGImage(Layout layout, std::shared_ptr<const CGDataProvider> provider)
    : layout_(layout), dataProvider_(std::move(provider)) {
    // Compared in bits: 3 pixels of 32 bits need 96, so at least 12 bytes a row. Longer rows are
    // allowed as padding.
    assert(layout_.bytesPerRow * 8 >= layout_.width * layout_.bitsPerPixel &&
           "a row must hold every pixel");
    assert(dataProvider_->size() >= layout_.bytesPerRow * layout_.height &&
           "the bytes must hold every row");
}

std::shared_ptr<CGImage> CGImage::makeFromPNGData(std::span<const std::uint8_t> data) {
    ReadCursor cursor{data};
    const detail::SurfacePtr surface(
        cairo_image_surface_create_from_png_stream(readChunk, &cursor));
    // cairo reports a failed decode through the surface's status, not through a null pointer.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    if (cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24) {
        return detail::imageFromSurface(surface.get());
    }
    // Grey and palette PNGs may come back in other formats: paint them onto an ARGB32 surface.
    const detail::SurfacePtr argb(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface.get()),
        cairo_image_surface_get_height(surface.get())));
    // A new ARGB32 surface starts transparent, so painting over it keeps the source's own alpha.
    cairo_t* cr = cairo_create(argb.get());
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return detail::imageFromSurface(argb.get());
}

std::vector<std::uint8_t> CGImage::pngData() const {
    // A PNG cannot have a zero width or height. The layout check comes before any pixel is read.
    if (width() == 0 || height() == 0 || !detail::holdsEveryPixel(*this)) return {};
    const std::vector<std::uint8_t> rows = straightRows(*this);
    if (rows.empty()) return {};
    return encodePNG(rows, width(), height());
}

std::optional<CGColor> CGImage::colorAt(std::size_t x, std::size_t y) const {
    // Outside the image there is no colour, which differs from a transparent pixel, reported as
    // clear.
    if (x >= width() || y >= height() || !detail::holdsEveryPixel(*this)) return std::nullopt;
    std::uint8_t rgba[4];
    if (!detail::premultipliedPixel(*this, x, y, rgba)) return std::nullopt;
    if (rgba[3] == 0) return CGColor::clear();
    const CGFloat alpha = rgba[3] / 255.0;
    // Undoes the premultiplying: a stored 64 at alpha 128 gives 0.5. The lambda relies on the exit
    // above for a non-zero alpha.
    const auto straight = [&](std::uint8_t v) { return std::min(1.0, v / 255.0 / alpha); };
    return CGColor{straight(rgba[0]), straight(rgba[1]), straight(rgba[2]), alpha};
}
