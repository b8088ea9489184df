/*
 * Builds 3×3 projective maps from affine transforms, 3-D transforms and layer geometry, then
 * chains, inverts and applies them. A map from a layer to its superlayer starts in toSuperlayer;
 * placedIn goes through it too, after folding the superlayer's sublayer transform into the one
 * passed in. Points are divided by W only in apply, so chained maps keep their perspective until
 * the end. Nothing is cached: layer values are read anew on each call.
 */
#include "QuartzCore/detail/Projection.hpp"

#include "QuartzCore/CALayer.hpp"
#include "QuartzCore/CATransform3D.hpp"

#include <algorithm>
#include <cmath>

namespace detail {

Projection Projection::fromAffine(const CGAffineTransform& t) {
    return {{{{t.a, t.c, t.tx}, {t.b, t.d, t.ty}, {0, 0, 1}}}};
}

Projection Projection::fromTransform3D(const CATransform3D& t) {
    // The m3x row is dropped because z is 0 on the plane, and the mx3 column because the resulting
    // depth is not kept.
    return {{{{t.m11, t.m21, t.m41}, {t.m12, t.m22, t.m42}, {t.m14, t.m24, t.m44}}}};
}

Projection Projection::toSuperlayer(const CALayer& layer) {
    return toSuperlayer(layer, layer.transform());
}

Projection Projection::toSuperlayer(const CALayer& layer, const CATransform3D& transform) {
    const CGRect b = layer.bounds();
    // The anchor is a fraction of the bounds, origin included: bounds (10, 20, 100, 50) with
    // anchor (0.5, 0.5) give (60, 45).
    const CGPoint anchor{b.minX() + layer.anchorPoint().x * b.width(),
                         b.minY() + layer.anchorPoint().y * b.height()};
    return fromAffine(CGAffineTransform::translation(-anchor.x, -anchor.y))
        .then(fromTransform3D(transform))
        .then(fromAffine(CGAffineTransform::translation(layer.position().x, layer.position().y)));
}

Projection Projection::placedIn(const CALayer& layer, const CALayer& superlayer) {
    const auto around = sublayerMap(superlayer);
    if (!around) return toSuperlayer(layer);
    return toSuperlayer(layer, placement(layer, &*around));
}

std::optional<CATransform3D> sublayerMap(const CALayer& layer) {
    if (layer.sublayerTransform().isIdentity()) return std::nullopt;
    const CGRect b = layer.bounds();
    const CGPoint anchor{b.minX() + layer.anchorPoint().x * b.width(),
                         b.minY() + layer.anchorPoint().y * b.height()};
    return CATransform3D::makeTranslation(-anchor.x, -anchor.y, 0)
        .concatenating(layer.sublayerTransform())
        .concatenating(CATransform3D::makeTranslation(anchor.x, anchor.y, 0));
}

CATransform3D placement(const CALayer& layer, const CATransform3D* around) {
    if (!around) return layer.transform();
    const CGPoint at = layer.position();
    // The last translation cancels the move to the position that toSuperlayer appends, so `around`
    // acts on superlayer coordinates and its result stays there.
    return layer.transform()
        .concatenating(CATransform3D::makeTranslation(at.x, at.y, layer.zPosition()))
        .concatenating(*around)
        .concatenating(CATransform3D::makeTranslation(-at.x, -at.y, 0));
}

Projection Projection::then(const Projection& next) const {
    Projection result;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) {
            double sum = 0;
            // With column vectors the later map multiplies on the left; swapping the factors would
            // apply `next` first.
            for (int k = 0; k < 3; ++k)
                sum += next.m[r][k] * m[k][c];
            result.m[r][c] = sum;
        }
    }
    return result;
}

std::optional<Projection> Projection::inverted() const {
    const auto& a = m;
    const double c00 = a[1][1] * a[2][2] - a[1][2] * a[2][1];
    const double c01 = a[1][2] * a[2][0] - a[1][0] * a[2][2];
    const double c02 = a[1][0] * a[2][1] - a[1][1] * a[2][0];
    const double det = a[0][0] * c00 + a[0][1] * c01 + a[0][2] * c02;
    // The finite check also stops NaN, which would pass the comparison. Scaling both axes by 1e-7
    // gives 1e-14 and counts as folded.
    if (!std::isfinite(det) || std::abs(det) < 1e-12) return std::nullopt;
    Projection inverse;
    auto& r = inverse.m;
    r[0][0] = c00 / det;
    r[0][1] = (a[0][2] * a[2][1] - a[0][1] * a[2][2]) / det;
    r[0][2] = (a[0][1] * a[1][2] - a[0][2] * a[1][1]) / det;
    r[1][0] = c01 / det;
    r[1][1] = (a[0][0] * a[2][2] - a[0][2] * a[2][0]) / det;
    r[1][2] = (a[0][2] * a[1][0] - a[0][0] * a[1][2]) / det;
    r[2][0] = c02 / det;
    r[2][1] = (a[0][1] * a[2][0] - a[0][0] * a[2][1]) / det;
    r[2][2] = (a[0][0] * a[1][1] - a[0][1] * a[1][0]) / det;
    return inverse;
}

std::optional<CGPoint> Projection::apply(CGPoint point) const {
    const double x = m[0][0] * point.x + m[0][1] * point.y + m[0][2];
    const double y = m[1][0] * point.x + m[1][1] * point.y + m[1][2];
    const double w = m[2][0] * point.x + m[2][1] * point.y + m[2][2];
    // Written as a negation so that a NaN W is refused too. With a bottom row of (0.002, 0, 1), x
    // = 500 gives W = 2 and halves the mapped point, while x = -500 gives W = 0 and no point.
    if (!(w > 1e-9)) return std::nullopt;
    return CGPoint{x / w, y / w};
}

std::optional<CGRect> Projection::boundingBox(CGRect rect) const {
    const CGRect r = rect.standardized();
    // Four corners are enough: W is linear, so if positive at each it is positive throughout, and
    // straight edges stay straight.
    const CGPoint corners[] = {
        {r.minX(), r.minY()}, {r.maxX(), r.minY()}, {r.minX(), r.maxY()}, {r.maxX(), r.maxY()}};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& corner : corners) {
        const auto mapped = apply(corner);
        if (!mapped) return std::nullopt;
        minX = std::min(minX, mapped->x);
        minY = std::min(minY, mapped->y);
        maxX = std::max(maxX, mapped->x);
        maxY = std::max(maxY, mapped->y);
    }
    return CGRect{minX, minY, maxX - minX, maxY - minY};
}

} // namespace detail
