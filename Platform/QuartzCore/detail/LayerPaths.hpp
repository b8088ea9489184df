#pragma once
// Paths the layer kinds and the renderer share: rounded rectangles with chosen corners, and the
// part of a path between two fractions of its length.

#include "CoreGraphics/CGPath.hpp"
#include "QuartzCore/CALayer.hpp"

namespace detail {

// Corner radii are clamped to half the shorter side; a plain rectangle without rounding.
[[nodiscard]] CGPath roundedRectPath(CGRect rect, CGFloat radius, CACornerMask corners);
// The stretch of `path` from fraction `start` to `end` of its whole length (curves flattened),
// as open polylines; `path` itself for 0..1.
[[nodiscard]] CGPath trimmedPath(const CGPath& path, CGFloat start, CGFloat end);

} // namespace detail
