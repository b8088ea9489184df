#pragma once
// A 4×4 transform of layer space, applied to row vectors like CGAffineTransform: a point
// (x, y, z, 1) maps to (x, y, z, 1) × M, then divides by w. m41..m43 translate; m34 = −1/distance
// gives perspective. Value type, usable on any thread. Angles are radians; a positive rotation
// about z turns clockwise on screen, as CGAffineTransform's does.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>

struct CATransform3D {
    CGFloat m11 = 1, m12 = 0, m13 = 0, m14 = 0;
    CGFloat m21 = 0, m22 = 1, m23 = 0, m24 = 0;
    CGFloat m31 = 0, m32 = 0, m33 = 1, m34 = 0;
    CGFloat m41 = 0, m42 = 0, m43 = 0, m44 = 1;

    [[nodiscard]] static CATransform3D identity() { return {}; }
    [[nodiscard]] static CATransform3D makeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
    [[nodiscard]] static CATransform3D makeScale(CGFloat sx, CGFloat sy, CGFloat sz);
    // A rotation about the axis (x, y, z); the identity for a zero axis.
    [[nodiscard]] static CATransform3D makeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z);
    [[nodiscard]] static CATransform3D makeAffineTransform(const CGAffineTransform& transform);

    [[nodiscard]] bool isIdentity() const { return *this == CATransform3D{}; }
    // True when the transform maps the z = 0 plane by an affine map and leaves z alone.
    [[nodiscard]] bool isAffine() const;
    // The 2-D part (m11, m12, m21, m22, m41, m42); exact when isAffine().
    [[nodiscard]] CGAffineTransform affineTransform() const;
    // This transform, then `next`.
    [[nodiscard]] CATransform3D concatenating(const CATransform3D& next) const;
    // A translation, scale or rotation applied before this transform.
    [[nodiscard]] CATransform3D translatedBy(CGFloat tx, CGFloat ty, CGFloat tz) const;
    [[nodiscard]] CATransform3D scaledBy(CGFloat sx, CGFloat sy, CGFloat sz) const;
    [[nodiscard]] CATransform3D rotated(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) const;
    // The inverse; this transform unchanged when it cannot be inverted.
    [[nodiscard]] CATransform3D inverted() const;
    // A point of the z = 0 plane mapped through the transform, divided by w.
    [[nodiscard]] CGPoint project(CGPoint point) const;

    bool operator==(const CATransform3D&) const = default;
};

inline const CATransform3D CATransform3DIdentity{};

// The C-style spellings callers use.
[[nodiscard]] CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz);
[[nodiscard]] CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz);
[[nodiscard]] CATransform3D CATransform3DMakeRotation(CGFloat angle, CGFloat x, CGFloat y,
                                                      CGFloat z);
[[nodiscard]] CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty,
                                                   CGFloat tz);
[[nodiscard]] CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy,
                                               CGFloat sz);
[[nodiscard]] CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat angle, CGFloat x,
                                                CGFloat y, CGFloat z);
// a, then b.
[[nodiscard]] CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b);
[[nodiscard]] CATransform3D CATransform3DInvert(const CATransform3D& t);
[[nodiscard]] bool CATransform3DIsIdentity(const CATransform3D& t);
[[nodiscard]] bool CATransform3DIsAffine(const CATransform3D& t);
[[nodiscard]] CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t);
[[nodiscard]] CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& t);

std::ostream& operator<<(std::ostream& out, const CATransform3D& transform);
