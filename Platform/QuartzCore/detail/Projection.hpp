#pragma once
// A projective map of the plane, the form a layer's 3-D transform takes on the layer's own plane
// (z = 0): (x, y) goes to (X / W, Y / W). The renderer warps perspective layers through it and
// hit-testing maps touches back through its inverse. Value type; any thread.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <array>
#include <optional>

class CALayer;
struct CATransform3D;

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

} // namespace detail
