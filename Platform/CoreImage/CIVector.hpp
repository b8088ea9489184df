#pragma once
// Up to four numbers handed to a filter; a rectangle is (x, y, z = width, w = height). Value type.

#include "CoreGraphics/CGGeometry.hpp"

struct CIVector {
    CGFloat x = 0;
    CGFloat y = 0;
    CGFloat z = 0;
    CGFloat w = 0;

    CIVector() = default;
    CIVector(CGFloat x, CGFloat y, CGFloat z, CGFloat w) : x(x), y(y), z(z), w(w) {}
    explicit CIVector(const CGRect& rect)
        : x(rect.origin.x), y(rect.origin.y), z(rect.size.width), w(rect.size.height) {}

    // The rectangle (x, y, z, w).
    [[nodiscard]] CGRect cgRectValue() const { return {x, y, z, w}; }

    bool operator==(const CIVector&) const = default;
};
