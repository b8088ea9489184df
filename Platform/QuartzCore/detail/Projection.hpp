#pragma once
// A projective map of the plane, the form a layer's 3-D transform takes on the layer's own plane
// (z = 0): (x, y) goes to (X / W, Y / W). The renderer warps perspective layers through it and
// hit-testing maps touches back through its inverse. Value type; any thread.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGGeometry.hpp"
#include "QuartzCore/CATransform3D.hpp"

#include <array>
#include <optional>

class CALayer;

namespace detail {

struct Projection {
    // Row by row, for column vectors (x, y, 1): X = m[0]·v, Y = m[1]·v, W = m[2]·v.
    std::array<std::array<double, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    [[nodiscard]] static Projection fromAffine(const CGAffineTransform& t);
    // The plane part of a 3-D transform (what it does to points with z = 0).
    [[nodiscard]] static Projection fromTransform3D(const CATransform3D& t);
    // From a layer's coordinates to its superlayer's: about the anchor point, through the
    // transform, to the position.
    [[nodiscard]] static Projection toSuperlayer(const CALayer& layer);
    // The same with `transform` in the place of the layer's own.
    [[nodiscard]] static Projection toSuperlayer(const CALayer& layer,
                                                 const CATransform3D& transform);
    // From a layer's coordinates to those of `superlayer`, its superlayer, through the layer's
    // placement under the superlayer's sublayer transform (see `placement`).
    [[nodiscard]] static Projection placedIn(const CALayer& layer, const CALayer& superlayer);

    // This map, then `next`.
    [[nodiscard]] Projection then(const Projection& next) const;
    // None when the map folds the plane onto a line.
    [[nodiscard]] std::optional<Projection> inverted() const;
    // None for a point on or behind the eye's plane (W ≤ 0), which nothing shows.
    [[nodiscard]] std::optional<CGPoint> apply(CGPoint point) const;
    [[nodiscard]] bool isAffine() const { return m[2][0] == 0 && m[2][1] == 0 && m[2][2] == 1; }
    // The box around the rectangle's four corners mapped; none when a corner is behind the eye.
    [[nodiscard]] std::optional<CGRect> boundingBox(CGRect rect) const;

    bool operator==(const Projection&) const = default;
};

// A layer's sublayer transform about its anchor point, as its sublayers are placed through it;
// none for the identity, which leaves them where their own transforms put them.
[[nodiscard]] std::optional<CATransform3D> sublayerMap(const CALayer& layer);

// The transform that places a layer in its superlayer, standing in for the layer's own in the
// maps from it to its superlayer. Under a superlayer's sublayer transform (`around`, as
// `sublayerMap` gives it) it is the layer's own, then its zPosition as depth, then `around`,
// moved so that the layer's position stays the point it is placed about.
[[nodiscard]] CATransform3D placement(const CALayer& layer, const CATransform3D* around);

[[nodiscard]] inline const CATransform3D* orNull(const std::optional<CATransform3D>& t) {
    return t ? &*t : nullptr;
}

} // namespace detail
