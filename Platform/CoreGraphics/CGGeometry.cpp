/*
 * Does the arithmetic behind points, sizes and rectangles. The edge readers put a rectangle's
 * edges in order whatever the sign of its size, and the set operations, insetting and mapping work
 * from those edges. Results are new values and the operands stay as they were.
 */
#include "CoreGraphics/CGGeometry.hpp"

#include "CoreGraphics/CGAffineTransform.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

CGFloat CGRect::width() const {
    return std::abs(size.width);
}
CGFloat CGRect::height() const {
    return std::abs(size.height);
}
// With origin.x 10 and width -4, minX gives 6 and maxX gives 10.
CGFloat CGRect::minX() const {
    return std::min(origin.x, origin.x + size.width);
}
CGFloat CGRect::minY() const {
    return std::min(origin.y, origin.y + size.height);
}
CGFloat CGRect::maxX() const {
    return std::max(origin.x, origin.x + size.width);
}
CGFloat CGRect::maxY() const {
    return std::max(origin.y, origin.y + size.height);
}

// Tests for exactly zero, so a negative width still counts as area: -4 by 2 is not empty.
bool CGRect::isEmpty() const {
    return !(size.width != 0 && size.height != 0);
}

CGRect CGRect::intersection(const CGRect& other) const {
    const CGFloat x0 = std::max(minX(), other.minX());
    const CGFloat y0 = std::max(minY(), other.minY());
    const CGFloat x1 = std::min(maxX(), other.maxX());
    const CGFloat y1 = std::min(maxY(), other.maxY());
    // Touching edges end here: spans 0..10 and 10..20 give x0 = x1 = 10. The negated comparisons
    // also turn away edges that come out as NaN.
    if (isEmpty() || other.isEmpty() || !(x1 > x0) || !(y1 > y0)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

CGRect CGRect::integral() const {
    if (isEmpty()) return {};
    const CGFloat x0 = std::floor(minX());
    const CGFloat y0 = std::floor(minY());
    // The size comes from the rounded edges, not from rounding the width. A span of 0.6..1.6
    // becomes 0..2, where rounding its width of 1 would lose the right part.
    return {x0, y0, std::ceil(maxX()) - x0, std::ceil(maxY()) - y0};
}

CGRect CGRect::standardized() const {
    return {minX(), minY(), width(), height()};
}

bool CGRect::contains(CGPoint point) const {
    if (isEmpty()) return false;
    return point.x >= minX() && point.x < maxX() && point.y >= minY() && point.y < maxY();
}

CGRect CGRect::insetBy(CGFloat dx, CGFloat dy) const {
    const CGRect r = standardized();
    const CGFloat w = r.size.width - 2 * dx;
    const CGFloat h = r.size.height - 2 * dy;
    // Insetting a width of 10 by 5 leaves 0 and so the zero rectangle. A negative inset can give
    // area to an empty rectangle: 0 by 0 inset by -1 becomes 2 by 2.
    if (!(w > 0) || !(h > 0)) return {};
    return {r.origin.x + dx, r.origin.y + dy, w, h};
}

CGRect CGRect::offsetBy(CGFloat dx, CGFloat dy) const {
    // Keeps the sign of the size, unlike insetBy, which standardizes first.
    return {origin.x + dx, origin.y + dy, size.width, size.height};
}

CGRect CGRect::unionWith(const CGRect& other) const {
    // Without these two exits a zero rectangle would stretch the union to the origin.
    if (isEmpty()) return other.standardized();
    if (other.isEmpty()) return standardized();
    const CGFloat x0 = std::min(minX(), other.minX());
    const CGFloat y0 = std::min(minY(), other.minY());
    return {x0, y0, std::max(maxX(), other.maxX()) - x0, std::max(maxY(), other.maxY()) - y0};
}

CGPoint CGPoint::applying(const CGAffineTransform& t) const {
    return {t.a * x + t.c * y + t.tx, t.b * x + t.d * y + t.ty};
}

CGSize CGSize::applying(const CGAffineTransform& t) const {
    return {t.a * width + t.c * height, t.b * width + t.d * height};
}

CGRect CGRect::applying(const CGAffineTransform& transform) const {
    // Rotation can make any corner the extreme one, so all four are mapped. A 4 by 2 rectangle at
    // the origin under a = 0, b = 1, c = -1, d = 0 becomes {-2, 0, 2, 4}.
    const CGPoint corners[] = {
        {minX(), minY()}, {maxX(), minY()}, {minX(), maxY()}, {maxX(), maxY()}};
    CGFloat x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The first corner seeds the box; starting from the zeros would pull it towards the origin.
    bool first = true;
    for (const auto& corner : corners) {
        const CGPoint p = corner.applying(transform);
        x0 = first ? p.x : std::min(x0, p.x);
        y0 = first ? p.y : std::min(y0, p.y);
        x1 = first ? p.x : std::max(x1, p.x);
        y1 = first ? p.y : std::max(y1, p.y);
        first = false;
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

std::ostream& operator<<(std::ostream& out, const CGPoint& point) {
    return out << "(" << point.x << ", " << point.y << ")";
}

std::ostream& operator<<(std::ostream& out, const CGSize& size) {
    return out << "(" << size.width << " x " << size.height << ")";
}

std::ostream& operator<<(std::ostream& out, const CGRect& rect) {
    return out << "{" << rect.origin << ", " << rect.size << "}";
}
