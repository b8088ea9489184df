#pragma once
// Whether a pixel of a rendered picture is near a colour, for the driver's picture tests.

#include "CoreGraphics/CGImage.hpp"

#include <array>
#include <cmath>
#include <cstddef>

// Whether the pixel at `point` (points; `scale` pixels a point) of `image` is within `tolerance`
// (0..1 a channel) of `rgb` (0..255 a channel).
inline bool isNearColour(const CGImage& image, double scale, CGPoint point,
                         std::array<double, 3> rgb, double tolerance) {
    const auto colour = image.colorAt(static_cast<std::size_t>(point.x * scale),
                                      static_cast<std::size_t>(point.y * scale));
    return colour && std::abs(colour->red - rgb[0] / 255) < tolerance &&
           std::abs(colour->green - rgb[1] / 255) < tolerance &&
           std::abs(colour->blue - rgb[2] / 255) < tolerance;
}
