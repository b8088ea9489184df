#pragma once
// A 2-D affine transform: the matrix [a b 0; c d 0; tx ty 1] applied to row vectors, so a point
// maps to (a*x + c*y + tx, b*x + d*y + ty). Value type, usable on any thread. Angles are radians;
// in the y-down drawing space a positive rotation turns clockwise on screen.

#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>

struct CGAffineTransform {
    CGFloat a = 1;
    CGFloat b = 0;
    CGFloat c = 0;
    CGFloat d = 1;
    CGFloat tx = 0;
    CGFloat ty = 0;

    [[nodiscard]] static CGAffineTransform identity() { return {}; }
    [[nodiscard]] static CGAffineTransform translation(CGFloat x, CGFloat y);
    [[nodiscard]] static CGAffineTransform scale(CGFloat x, CGFloat y);
    [[nodiscard]] static CGAffineTransform rotation(CGFloat angle);

    [[nodiscard]] bool isIdentity() const { return *this == CGAffineTransform{}; }
    // This transform, then `next`.
    [[nodiscard]] CGAffineTransform concatenating(const CGAffineTransform& next) const;
    // A translation, scale or rotation applied before this transform.
    [[nodiscard]] CGAffineTransform translatedBy(CGFloat x, CGFloat y) const;
    [[nodiscard]] CGAffineTransform scaledBy(CGFloat x, CGFloat y) const;
    [[nodiscard]] CGAffineTransform rotated(CGFloat angle) const;
    // The inverse; this transform unchanged when it cannot be inverted (zero determinant).
    [[nodiscard]] CGAffineTransform inverted() const;

    bool operator==(const CGAffineTransform&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CGAffineTransform& transform);
