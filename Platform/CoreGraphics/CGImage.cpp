#include "CoreGraphics/CGImage.hpp"

#include "CoreGraphics/detail/CairoImage.hpp"

#include <cairo.h>

#include <algorithm>
#include <cassert>
#include <cstring>

namespace {

struct ReadCursor {
    std::span<const std::uint8_t> data;
    std::size_t offset = 0;
};

cairo_status_t readChunk(void* closure, unsigned char* out, unsigned int length) {
    auto* cursor = static_cast<ReadCursor*>(closure);
    if (cursor->data.size() - cursor->offset < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(out, cursor->data.data() + cursor->offset, length);
    cursor->offset += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_status_t writeChunk(void* closure, const unsigned char* data, unsigned int length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(closure);
    out->insert(out->end(), data, data + length);
    return CAIRO_STATUS_SUCCESS;
}

} // namespace

CGImage::CGImage(Layout layout, std::vector<std::uint8_t> bytes)
    : CGImage(layout, std::make_shared<const CGDataProvider>(std::move(bytes))) {}

CGImage::CGImage(Layout layout, std::shared_ptr<const CGDataProvider> provider)
    : layout_(layout), dataProvider_(std::move(provider)) {
    assert(layout_.bytesPerRow * 8 >= layout_.width * layout_.bitsPerPixel &&
           "a row must hold every pixel");
    assert(dataProvider_->bytes().size() >= layout_.bytesPerRow * layout_.height &&
           "the bytes must hold every row");
}

std::shared_ptr<CGImage> CGImage::makeFromPNGData(std::span<const std::uint8_t> data) {
    ReadCursor cursor{data};
    const detail::SurfacePtr surface(
        cairo_image_surface_create_from_png_stream(readChunk, &cursor));
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    if (cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_ARGB32 ||
        cairo_image_surface_get_format(surface.get()) == CAIRO_FORMAT_RGB24) {
        return detail::imageFromSurface(surface.get());
    }
    // Grey and palette PNGs may come back in other formats: paint them onto an ARGB32 surface.
    const detail::SurfacePtr argb(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, cairo_image_surface_get_width(surface.get()),
        cairo_image_surface_get_height(surface.get())));
    cairo_t* cr = cairo_create(argb.get());
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    return detail::imageFromSurface(argb.get());
}

std::vector<std::uint8_t> CGImage::pngData() const {
    if (width() == 0 || height() == 0) return {};
    const detail::SurfacePtr surface = detail::surfaceFromImage(*this);
    if (!surface) return {};
    std::vector<std::uint8_t> out;
    if (cairo_surface_write_to_png_stream(surface.get(), writeChunk, &out) != CAIRO_STATUS_SUCCESS)
        return {};
    return out;
}

std::optional<CGColor> CGImage::colorAt(std::size_t x, std::size_t y) const {
    if (x >= width() || y >= height() || !detail::holdsEveryPixel(*this)) return std::nullopt;
    std::uint8_t rgba[4];
    if (!detail::premultipliedPixel(*this, x, y, rgba)) return std::nullopt;
    if (rgba[3] == 0) return CGColor::clear();
    const CGFloat alpha = rgba[3] / 255.0;
    const auto straight = [&](std::uint8_t v) { return std::min(1.0, v / 255.0 / alpha); };
    return CGColor{straight(rgba[0]), straight(rgba[1]), straight(rgba[2]), alpha};
}
