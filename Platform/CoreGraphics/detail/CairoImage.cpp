/*
 * Converts between CGImage and cairo image surfaces and paints images with cairo. For drawing,
 * paintImage asks keptSurface for a surface, which is built from the image's bytes once and then
 * kept in the image's drawing form. In the other direction, an image either copies a surface's
 * pixels at once or holds the surface and converts its bytes on first use. Both directions meet in
 * one pixel format: premultiplied red, green, blue, alpha bytes on the image side and native ARGB
 * words on the cairo side.
 */
#include "CoreGraphics/detail/CairoImage.hpp"

#include "CoreGraphics/CGContext.hpp"
#include "CoreGraphics/CGImage.hpp"

#include <cairo.h>

#include <bit>
#include <cstring>
#include <string>

namespace detail {

namespace {

// Cairo keeps ARGB32 as native-endian 32-bit words: alpha in the top byte.
std::uint32_t packArgb(const std::uint8_t rgba[4]) {
    // Built with shifts, so the result is right for either byte order: bytes 11 22 33 ff (hex)
    // give 0xff112233.
    return (std::uint32_t{rgba[3]} << 24) | (std::uint32_t{rgba[0]} << 16) |
           (std::uint32_t{rgba[1]} << 8) | std::uint32_t{rgba[2]};
}

std::uint8_t premultiply(std::uint8_t value, std::uint8_t alpha) {
    // Adding 127 rounds to the nearest value instead of down: 150 at alpha 129 is 75.88 and gives
    // 76. Alpha 255 returns the value unchanged.
    return static_cast<std::uint8_t>((value * alpha + 127) / 255);
}

// Premultiplied R, G, B, A bytes and cairo's native ARGB words hold the same four values:
// read as a little-endian word the bytes are A B G R, so red and blue trade places and green
// and alpha stay (the trade goes both ways). Word-wide, the loops over rows vectorise.
std::uint32_t swapRedAndBlue(std::uint32_t word) {
    // For example 0xff332211 becomes 0xff112233.
    return (word & 0xff00ff00u) | ((word >> 16) & 0xffu) | ((word & 0xffu) << 16);
}

// ARGB word from the four bytes R, G, B, A read as a native word.
std::uint32_t argbFromRgbaWord(std::uint32_t word) {
    if constexpr (std::endian::native == std::endian::little) return swapRedAndBlue(word);
    // On a big-endian machine the word reads R G B A, so alpha moves from the bottom byte to the
    // top: 0x112233ff becomes 0xff112233.
    return (word >> 8) | (word << 24);
}

// The four bytes R, G, B, A, as a native word, from an ARGB word.
std::uint32_t rgbaWordFromArgb(std::uint32_t argb) {
    if constexpr (std::endian::native == std::endian::little) return swapRedAndBlue(argb);
    return (argb << 8) | (argb >> 24);
}

} // namespace

void SurfaceDeleter::operator()(cairo_surface_t* surface) const noexcept {
    cairo_surface_destroy(surface);
}

// Must hold before pixels are read by offset. Rows are compared in bits and may carry padding. The
// provider's size() is used so that the check does not trigger the making of lazy bytes.
bool holdsEveryPixel(const CGImage& image) {
    return image.bytesPerRow() * 8 >= image.width() * image.bitsPerPixel() &&
           image.dataProvider()->size() >= image.bytesPerRow() * image.height();
}

// Reads one pixel as premultiplied R, G, B, A; false means the layout is not supported. x and y
// are not checked, so the caller must keep them inside an image that passes holdsEveryPixel.
bool premultipliedPixel(const CGImage& image, std::size_t x, std::size_t y, std::uint8_t rgba[4]) {
    const auto& bytes = image.dataProvider()->bytes();
    const std::uint8_t* row = bytes.data() + y * image.bytesPerRow();
    if (image.bitsPerComponent() != 8) return false;
    if (image.colorSpaceModel() == CGColorSpaceModel::monochrome) {
        if (image.bitsPerPixel() != 8) return false;
        rgba[0] = rgba[1] = rgba[2] = row[x];
        rgba[3] = 255;
        return true;
    }
    if (image.bitsPerPixel() == 24) {
        std::memcpy(rgba, row + x * 3, 3);
        rgba[3] = 255;
        return true;
    }
    if (image.bitsPerPixel() != 32) return false;
    const std::uint8_t* p = row + x * 4;
    // These defaults describe premultipliedLast; each case changes what differs. Skipped alpha
    // leaves premultiplied set, so the colours are copied as they are and the pixel is opaque.
    bool alphaFirst = false, hasAlpha = true, premultiplied = true;
    switch (image.alphaInfo()) {
    case CGImageAlphaInfo::premultipliedLast:
        break;
    case CGImageAlphaInfo::premultipliedFirst:
        alphaFirst = true;
        break;
    case CGImageAlphaInfo::last:
        premultiplied = false;
        break;
    case CGImageAlphaInfo::first:
        alphaFirst = true;
        premultiplied = false;
        break;
    case CGImageAlphaInfo::none:
    case CGImageAlphaInfo::noneSkipLast:
        hasAlpha = false;
        break;
    case CGImageAlphaInfo::noneSkipFirst:
        alphaFirst = true;
        hasAlpha = false;
        break;
    }
    const std::uint8_t* colour = alphaFirst ? p + 1 : p;
    // With alpha first and not premultiplied, the bytes 128, 200, 0, 0 give alpha 128 and red 100.
    const std::uint8_t alpha = hasAlpha ? (alphaFirst ? p[0] : p[3]) : 255;
    for (int i = 0; i < 3; ++i)
        rgba[i] = premultiplied ? colour[i] : premultiply(colour[i], alpha);
    rgba[3] = alpha;
    return true;
}

SurfacePtr surfaceFromImage(const CGImage& image) {
    if (!holdsEveryPixel(image)) return nullptr;
    const int width = static_cast<int>(image.width());
    const int height = static_cast<int>(image.height());
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    // On failure cairo returns a surface in an error state, not null, so the status has to be
    // asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) return nullptr;
    // Cairo requires a flush before its pixels are touched directly and a mark_dirty afterwards,
    // so that it does not work from stale contents.
    cairo_surface_flush(surface.get());
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    if (image.bitsPerComponent() == 8 && image.bitsPerPixel() == 32 &&
        image.colorSpaceModel() == CGColorSpaceModel::rgb &&
        image.alphaInfo() == CGImageAlphaInfo::premultipliedLast) {
        // The kit's own layout (what contexts make): a word at a time.
        const std::uint8_t* bytes = image.dataProvider()->bytes().data();
        for (std::size_t y = 0; y < image.height(); ++y) {
            const std::uint8_t* in = bytes + y * image.bytesPerRow();
            auto* out =
                reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            for (std::size_t x = 0; x < image.width(); ++x) {
                std::uint32_t word = 0;
                // memcpy, because the image's rows need not be aligned for 32-bit reads.
                std::memcpy(&word, in + 4 * x, 4);
                out[x] = argbFromRgbaWord(word);
            }
        }
        cairo_surface_mark_dirty(surface.get());
        return surface;
    }
    std::uint8_t rgba[4];
    for (std::size_t y = 0; y < image.height(); ++y) {
        auto* out =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (std::size_t x = 0; x < image.width(); ++x) {
            // Support depends on the layout alone, so an unreadable one fails at the first pixel.
            if (!premultipliedPixel(image, x, y, rgba)) return nullptr;
            out[x] = packArgb(rgba);
        }
    }
    cairo_surface_mark_dirty(surface.get());
    return surface;
}

// The result shares ownership with the form kept in the image. A failed conversion is kept as null
// and not tried again. Since the form is stored as void, whatever fills it for an image drawn here
// must be a cairo_surface_t, as imageKeepingSurface ensures.
std::shared_ptr<cairo_surface_t> keptSurface(const CGImage& image) {
    const auto form = image.drawingForm([&image]() -> std::shared_ptr<void> {
        cairo_surface_t* surface = surfaceFromImage(image).release();
        if (!surface) return nullptr;
        return {surface, [](void* s) { cairo_surface_destroy(static_cast<cairo_surface_t*>(s)); }};
    });
    return {form, static_cast<cairo_surface_t*>(form.get())};
}

void paintImage(cairo_t* cr, const CGImage& image, double x, double y, double width,
                double height, double alpha) {
    // Also protects the divisions by the image's size below.
    if (image.width() == 0 || image.height() == 0) return;
    const auto surface = keptSurface(image);
    if (!surface) return;
    cairo_save(cr);
    // Drops any path left in the context, which would otherwise join the clip. cairo_save does not
    // keep the path, so it is not restored at the end.
    cairo_new_path(cr);
    cairo_rectangle(cr, x, y, width, height);
    // Needed with the padded pattern set below: painting without a clip would spread the edge
    // pixels over the whole target.
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, width / static_cast<double>(image.width()),
                height / static_cast<double>(image.height()));
    cairo_set_source_surface(cr, surface.get(), 0, 0);
    // Padding keeps scaled edges from fading into the transparent outside.
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
}

namespace {

// The layout of the bytes an image of the surface holds: the kit's own.
CGImage::Layout layoutOf(cairo_surface_t* surface) {
    CGImage::Layout layout;
    layout.width = static_cast<std::size_t>(cairo_image_surface_get_width(surface));
    layout.height = static_cast<std::size_t>(cairo_image_surface_get_height(surface));
    // Rows are packed without the surface's padding; the remaining fields keep their defaults,
    // which are the 8-bit premultiplied layout.
    layout.bytesPerRow = layout.width * 4;
    return layout;
}

// The surface's pixels (flushed) as premultiplied red, green, blue, alpha bytes.
std::vector<std::uint8_t> bytesOf(cairo_surface_t* surface) {
    const CGImage::Layout layout = layoutOf(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // RGB24 leaves the top byte of each word undefined, so it is forced to 255 to give opaque
    // pixels.
    const bool opaque = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24;
    std::vector<std::uint8_t> bytes(layout.bytesPerRow * layout.height);
    for (std::size_t y = 0; y < layout.height; ++y) {
        const auto* in =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        std::uint8_t* out = bytes.data() + y * layout.bytesPerRow;
        const std::uint32_t alphaMask = opaque ? 0xff000000u : 0;
        for (std::size_t x = 0; x < layout.width; ++x) {
            const std::uint32_t word = rgbaWordFromArgb(in[x] | alphaMask);
            std::memcpy(out + 4 * x, &word, 4);
        }
    }
    return bytes;
}

} // namespace

// Shares the context's pixels instead of copying them, so anything drawn into the context before
// the bytes are made shows up in them. The extra reference keeps the surface alive after the
// context is gone.
std::shared_ptr<CGImage> imageKeepingSurface(CGContext& context) {
    cairo_surface_t* target = cairo_get_target(cairoContext(context));
    cairo_surface_flush(target);
    const std::shared_ptr<void> kept(cairo_surface_reference(target), [](void* s) {
        cairo_surface_destroy(static_cast<cairo_surface_t*>(s));
    });
    // Such an image is drawn from the surface; its bytes are converted only if someone reads
    // them.
    const CGImage::Layout layout = layoutOf(target);
    // The lambda holds its own copy of `kept` because it may run long after this function returns.
    auto provider = std::make_shared<const CGDataProvider>(
        layout.bytesPerRow * layout.height,
        [kept] { return bytesOf(static_cast<cairo_surface_t*>(kept.get())); });
    auto image = std::make_shared<CGImage>(layout, std::move(provider));
    (void)image->drawingForm([&kept] { return kept; });
    return image;
}

// Copies the pixels right away, so later changes to the surface do not reach the image and no
// reference to it is held.
std::shared_ptr<CGImage> imageFromSurface(cairo_surface_t* surface) {
    cairo_surface_flush(surface);
    return std::make_shared<CGImage>(layoutOf(surface), bytesOf(surface));
}

void check(int status, const char* what) {
    if (status == CAIRO_STATUS_SUCCESS) return;
    throw CGContextError(std::string(what) + ": " +
                         cairo_status_to_string(static_cast<cairo_status_t>(status)));
}

} // namespace detail
