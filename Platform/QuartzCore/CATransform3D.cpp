/*
 * Builds, combines, inverts and applies 4×4 transforms for row vectors. The factories fill in a
 * default-constructed identity, and translatedBy, scaledBy and rotated put a factory's result in
 * front of the current transform through concatenating(). Products and inverses work on an
 * indexable Matrix copy, converted by toMatrix and fromMatrix, so no operation changes its
 * operands. The C-style functions at the end only forward to the members.
 */
#include "QuartzCore/CATransform3D.hpp"

#include <array>
#include <cmath>
#include <ostream>

namespace {

using Matrix = std::array<std::array<CGFloat, 4>, 4>;

Matrix toMatrix(const CATransform3D& t) {
    return {{{t.m11, t.m12, t.m13, t.m14},
             {t.m21, t.m22, t.m23, t.m24},
             {t.m31, t.m32, t.m33, t.m34},
             {t.m41, t.m42, t.m43, t.m44}}};
}

CATransform3D fromMatrix(const Matrix& m) {
    return {m[0][0], m[0][1], m[0][2], m[0][3], m[1][0], m[1][1], m[1][2], m[1][3],
            m[2][0], m[2][1], m[2][2], m[2][3], m[3][0], m[3][1], m[3][2], m[3][3]};
}

} // namespace

CATransform3D CATransform3D::makeTranslation(CGFloat tx, CGFloat ty, CGFloat tz) {
    CATransform3D t;
    t.m41 = tx;
    t.m42 = ty;
    t.m43 = tz;
    return t;
}

CATransform3D CATransform3D::makeScale(CGFloat sx, CGFloat sy, CGFloat sz) {
    CATransform3D t;
    t.m11 = sx;
    t.m22 = sy;
    t.m33 = sz;
    return t;
}

CATransform3D CATransform3D::makeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) {
    // The formula below needs a unit axis, so (0, 0, 2) turns exactly as (0, 0, 1) does.
    const CGFloat length = std::sqrt(x * x + y * y + z * z);
    if (length == 0) return {};
    x /= length;
    y /= length;
    z /= length;
    const CGFloat s = std::sin(angle);
    const CGFloat c = std::cos(angle);
    const CGFloat k = 1 - c;
    CATransform3D t;
    // The axis-angle rotation matrix, laid out for row vectors, so the sine terms have the
    // opposite signs to the column-vector form. For a quarter turn about z, s = 1, c = 0 and k = 1
    // give m12 = 1 and m21 = -1, and (1, 0) maps to (0, 1).
    t.m11 = k * x * x + c;
    t.m12 = k * x * y + s * z;
    t.m13 = k * x * z - s * y;
    t.m21 = k * x * y - s * z;
    t.m22 = k * y * y + c;
    t.m23 = k * y * z + s * x;
    t.m31 = k * x * z + s * y;
    t.m32 = k * y * z - s * x;
    t.m33 = k * z * z + c;
    return t;
}

CATransform3D CATransform3D::makeAffineTransform(const CGAffineTransform& a) {
    CATransform3D t;
    t.m11 = a.a;
    t.m12 = a.b;
    t.m21 = a.c;
    t.m22 = a.d;
    t.m41 = a.tx;
    t.m42 = a.ty;
    return t;
}

// Comparisons are exact: a rounding residue of 1e-17 in m13, or a z scale other than 1, already
// makes this false.
bool CATransform3D::isAffine() const {
    return m13 == 0 && m14 == 0 && m23 == 0 && m24 == 0 && m31 == 0 && m32 == 0 && m33 == 1 &&
           m34 == 0 && m43 == 0 && m44 == 1;
}

// Drops perspective and depth terms without a check, so callers that need an exact result test
// isAffine() first.
CGAffineTransform CATransform3D::affineTransform() const {
    return {m11, m12, m21, m22, m41, m42};
}

CATransform3D CATransform3D::concatenating(const CATransform3D& next) const {
    const Matrix a = toMatrix(*this);
    const Matrix b = toMatrix(next);
    // Must start at zero, as the products are summed into it. A translation by 10 followed by a
    // scale of 2 gives m41 = 10 × 2 = 20.
    Matrix r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                r[i][j] += a[i][k] * b[k][j];
    return fromMatrix(r);
}

// The new step goes on the left, so it is measured in this transform's own space: on a scale of 2,
// moving by 10 shifts the result by 20.
CATransform3D CATransform3D::translatedBy(CGFloat tx, CGFloat ty, CGFloat tz) const {
    return makeTranslation(tx, ty, tz).concatenating(*this);
}

CATransform3D CATransform3D::scaledBy(CGFloat sx, CGFloat sy, CGFloat sz) const {
    return makeScale(sx, sy, sz).concatenating(*this);
}

CATransform3D CATransform3D::rotated(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) const {
    return makeRotation(angle, x, y, z).concatenating(*this);
}

CATransform3D CATransform3D::inverted() const {
    // Gauss-Jordan elimination with partial pivoting.
    Matrix a = toMatrix(*this);
    // Starts as the identity and receives every row operation done on a; once a has become the
    // identity, this holds the inverse.
    Matrix inv = toMatrix(CATransform3D{});
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Taking the largest remaining entry avoids dividing by a zero or tiny one and limits
        // rounding error.
        for (int row = col + 1; row < 4; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        // The limit is absolute, so a scale of 1e-13 counts as singular too. Only the copies have
        // been changed by now, so the original can be returned as it was.
        if (std::abs(a[pivot][col]) < 1e-12) return *this;
        std::swap(a[col], a[pivot]);
        std::swap(inv[col], inv[pivot]);
        // Read before the loop, which overwrites a[col][col] itself; factor below is kept for the
        // same reason.
        const CGFloat scale = a[col][col];
        for (int j = 0; j < 4; ++j) {
            a[col][j] /= scale;
            inv[col][j] /= scale;
        }
        for (int row = 0; row < 4; ++row) {
            if (row == col) continue;
            const CGFloat factor = a[row][col];
            if (factor == 0) continue;
            for (int j = 0; j < 4; ++j) {
                // For a scale of 2 with m41 = 10, the first column has factor 10 in the last row
                // and inv there becomes 0 - 10 × 0.5 = -5, which undoes the move after scaling.
                a[row][j] -= factor * a[col][j];
                inv[row][j] -= factor * inv[col][j];
            }
        }
    }
    return fromMatrix(inv);
}

// With z = 0 the third row drops out, so m34 matters only once concatenation has carried it into
// m14, m24 or m44. With m14 = 0.01 in an otherwise identity matrix, x = 100 gives w = 2 and lands
// at 50.
CGPoint CATransform3D::project(CGPoint p) const {
    const CGFloat x = p.x * m11 + p.y * m21 + m41;
    const CGFloat y = p.x * m12 + p.y * m22 + m42;
    const CGFloat w = p.x * m14 + p.y * m24 + m44;
    // A point with w = 0 has no finite image; the undivided coordinates avoid infinities or NaN.
    if (w == 0) return {x, y};
    return {x / w, y / w};
}

// Thin wrappers; behaviour belongs in the members, so that both spellings stay in step.
CATransform3D CATransform3DMakeTranslation(CGFloat tx, CGFloat ty, CGFloat tz) {
    return CATransform3D::makeTranslation(tx, ty, tz);
}
CATransform3D CATransform3DMakeScale(CGFloat sx, CGFloat sy, CGFloat sz) {
    return CATransform3D::makeScale(sx, sy, sz);
}
CATransform3D CATransform3DMakeRotation(CGFloat angle, CGFloat x, CGFloat y, CGFloat z) {
    return CATransform3D::makeRotation(angle, x, y, z);
}
CATransform3D CATransform3DTranslate(const CATransform3D& t, CGFloat tx, CGFloat ty, CGFloat tz) {
    return t.translatedBy(tx, ty, tz);
}
CATransform3D CATransform3DScale(const CATransform3D& t, CGFloat sx, CGFloat sy, CGFloat sz) {
    return t.scaledBy(sx, sy, sz);
}
// As with the member, the rotation acts before t and not after it.
CATransform3D CATransform3DRotate(const CATransform3D& t, CGFloat angle, CGFloat x, CGFloat y,
                                  CGFloat z) {
    return t.rotated(angle, x, y, z);
}
CATransform3D CATransform3DConcat(const CATransform3D& a, const CATransform3D& b) {
    return a.concatenating(b);
}
CATransform3D CATransform3DInvert(const CATransform3D& t) {
    return t.inverted();
}
bool CATransform3DIsIdentity(const CATransform3D& t) {
    return t.isIdentity();
}
bool CATransform3DIsAffine(const CATransform3D& t) {
    return t.isAffine();
}
CGAffineTransform CATransform3DGetAffineTransform(const CATransform3D& t) {
    return t.affineTransform();
}
CATransform3D CATransform3DMakeAffineTransform(const CGAffineTransform& t) {
    return CATransform3D::makeAffineTransform(t);
}

// Prints the rows in brackets, so the translation is in the last one.
std::ostream& operator<<(std::ostream& out, const CATransform3D& t) {
    return out << "CATransform3D([" << t.m11 << ' ' << t.m12 << ' ' << t.m13 << ' ' << t.m14
               << "] [" << t.m21 << ' ' << t.m22 << ' ' << t.m23 << ' ' << t.m24 << "] [" << t.m31
               << ' ' << t.m32 << ' ' << t.m33 << ' ' << t.m34 << "] [" << t.m41 << ' ' << t.m42
               << ' ' << t.m43 << ' ' << t.m44 << "])";
}
