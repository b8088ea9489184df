#pragma once
// The blur of a layer's backdrop (CALayer::backdropBlurRadius) for the layer renderer: how far it
// spreads and reads in device pixels, and the pixels the picture shows under a layer, averaged
// into cells and blurred there, for the painter to put back, upscaled, over the layer's shape.

#include "CoreGraphics/CGGeometry.hpp"

#include <cairo.h>

class CALayer;

namespace detail {

// The standard deviation, in device pixels at `deviceScale` pixels per point, of the blur of the
// layer's backdrop (half its radius, as a shadow's); 0 for none.
[[nodiscard]] CGFloat backdropSigma(const CALayer& p, CGFloat deviceScale);
// The width of the cells, in device pixels, a backdrop of blur `sigma` is blurred on.
[[nodiscard]] int backdropStep(CGFloat sigma);
// How far past the pixels a backdrop's blur writes it reads, in device pixels.
[[nodiscard]] CGFloat backdropReach(CGFloat sigma);
// The device pixels a surface holds (a group's are placed by its device offset).
[[nodiscard]] CGRect surfaceExtent(cairo_surface_t* surface);
// The pixels of `read` (device pixels, whole, inside both surfaces) as the picture shows them,
// `outer`'s with `group`'s over them, blurred with `sigma` on cells of `step` pixels: an ARGB32
// surface of one pixel a cell, which the caller destroys.
[[nodiscard]] cairo_surface_t* blurredBackdrop(cairo_surface_t* outer, cairo_surface_t* group,
                                               CGRect read, int step, CGFloat sigma);

} // namespace detail
