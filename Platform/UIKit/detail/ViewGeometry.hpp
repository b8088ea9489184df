#pragma once
// Geometry shared by the view's files: the mapping of a view's bounds space into its tree root's,
// and safe-area insets. Main queue only.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/detail/Projection.hpp"
#include "UIKit/UIGeometry.hpp"

#include <algorithm>
#include <limits>
#include <span>

class UIView;

namespace detail {

// Maps a point of the view's bounds space into the bounds space of the root of its tree, with
// the perspective of any layer on the way.
[[nodiscard]] Projection transformToRoot(const UIView& view);
// A point of the root's bounds space in the view's; a point the view's perspective cannot show
// (behind the eye, or a view folded edge-on) maps to infinity, which no bounds contain; a flat
// map that cannot be inverted is applied as it is, as CGAffineTransform's inverse leaves it.
[[nodiscard]] CGPoint fromRoot(const UIView& view, CGPoint point);
// A point of the view's bounds space in the root's (infinity where it is behind the eye).
[[nodiscard]] CGPoint toRoot(const UIView& view, CGPoint point);

// The window's safe area that overlaps the view, plus the additional insets of the view and its
// ancestors.
[[nodiscard]] UIEdgeInsets safeAreaInsetsOf(const UIView& view);

template <class Map>
[[nodiscard]] CGRect boundingBox(std::span<const CGPoint> points, const Map& map) {
    CGFloat minX = std::numeric_limits<CGFloat>::infinity();
    CGFloat minY = minX;
    CGFloat maxX = -minX;
    CGFloat maxY = -minX;
    for (const auto& point : points) {
        const CGPoint p = map(point);
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace detail
