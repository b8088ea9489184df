#pragma once
// Moving pixels between CGImage and cairo image surfaces, for this kit's sources only.

#include <cstddef>
#include <cstdint>
#include <memory>

class CGContext;
class CGImage;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo cairo_t;

namespace detail {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* surface) const noexcept;
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// True when the bytes hold every row of every pixel the layout describes.
[[nodiscard]] bool holdsEveryPixel(const CGImage& image);

// The pixel as 8-bit premultiplied red, green, blue, alpha; false for layouts this kit does not
// read. The caller keeps x and y inside the image.
bool premultipliedPixel(const CGImage& image, std::size_t x, std::size_t y, std::uint8_t rgba[4]);

// A new ARGB32 surface holding the image's pixels; null for layouts this kit does not read.
[[nodiscard]] SurfacePtr surfaceFromImage(const CGImage& image);
// The image's pixels as an ARGB32 surface made once and kept with the image (drawn from, never
// drawn into); null for layouts this kit does not read.
[[nodiscard]] std::shared_ptr<cairo_surface_t> keptSurface(const CGImage& image);

// Paints the image stretched over `rect` (user space of `cr`, clipped to it) with `alpha`: its
// converted pixels, padded at the edges, through the good filter. The path and clip are left as
// they were.
void paintImage(cairo_t* cr, const CGImage& image, double x, double y, double width,
                double height, double alpha);

// The bitmap context's pixels as an image (as CGContext::makeImage) that draws from the
// context's own surface instead of converting its bytes back: only for a context that nothing is
// drawn into afterwards.
[[nodiscard]] std::shared_ptr<CGImage> imageKeepingSurface(CGContext& context);

// The surface's pixels as a premultiplied red, green, blue, alpha image (the surface is flushed).
[[nodiscard]] std::shared_ptr<CGImage> imageFromSurface(cairo_surface_t* surface);

// Throws CGContextError naming `what` when a cairo status is not success.
void check(int status, const char* what);

} // namespace detail
