/*
 * Builds, combines and inverts affine transforms and prints them. The translate, scale and rotate
 * methods put their step in front of the existing transform by calling concatenating with the
 * operands swapped.
 */
#include "CoreGraphics/CGAffineTransform.hpp"

#include <cmath>
#include <ostream>

CGAffineTransform CGAffineTransform::translation(CGFloat x, CGFloat y) {
    return {1, 0, 0, 1, x, y};
}

CGAffineTransform CGAffineTransform::scale(CGFloat x, CGFloat y) {
    return {x, 0, 0, y, 0, 0};
}

CGAffineTransform CGAffineTransform::rotation(CGFloat angle) {
    const CGFloat cosine = std::cos(angle);
    const CGFloat sine = std::sin(angle);
    return {cosine, sine, -sine, cosine, 0, 0};
}

CGAffineTransform CGAffineTransform::concatenating(const CGAffineTransform& n) const {
    // Order matters: translation(10, 0) followed by scale(2, 2) gives tx 20, while the reverse
    // order gives 10.
    return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
            c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

CGAffineTransform CGAffineTransform::translatedBy(CGFloat x, CGFloat y) const {
    return translation(x, y).concatenating(*this);
}

CGAffineTransform CGAffineTransform::scaledBy(CGFloat x, CGFloat y) const {
    return scale(x, y).concatenating(*this);
}

CGAffineTransform CGAffineTransform::rotated(CGFloat angle) const {
    return rotation(angle).concatenating(*this);
}

CGAffineTransform CGAffineTransform::inverted() const {
    const CGFloat determinant = a * d - b * c;
    // Without this test the divisions below would yield infinities or NaN.
    if (determinant == 0 || !std::isfinite(determinant)) return *this;
    const CGFloat ia = d / determinant;
    const CGFloat ib = -b / determinant;
    const CGFloat ic = -c / determinant;
    const CGFloat id = a / determinant;
    // Undoes the offset after the inverse matrix is applied: scale 2 with tx 20 inverts to scale
    // 0.5 with tx -10.
    return {ia, ib, ic, id, -(tx * ia + ty * ic), -(tx * ib + ty * id)};
}

std::ostream& operator<<(std::ostream& out, const CGAffineTransform& t) {
    return out << "[" << t.a << ", " << t.b << ", " << t.c << ", " << t.d << ", " << t.tx << ", "
               << t.ty << "]";
}
