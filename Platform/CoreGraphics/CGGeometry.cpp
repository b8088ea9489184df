#include "CoreGraphics/CGGeometry.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

CGFloat CGRect::width() const {
    return std::abs(size.width);
}
CGFloat CGRect::height() const {
    return std::abs(size.height);
}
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

bool CGRect::isEmpty() const {
    return !(size.width != 0 && size.height != 0);
}

CGRect CGRect::intersection(const CGRect& other) const {
    const CGFloat x0 = std::max(minX(), other.minX());
    const CGFloat y0 = std::max(minY(), other.minY());
    const CGFloat x1 = std::min(maxX(), other.maxX());
    const CGFloat y1 = std::min(maxY(), other.maxY());
    if (isEmpty() || other.isEmpty() || !(x1 > x0) || !(y1 > y0)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

CGRect CGRect::integral() const {
    if (isEmpty()) return {};
    const CGFloat x0 = std::floor(minX());
    const CGFloat y0 = std::floor(minY());
    return {x0, y0, std::ceil(maxX()) - x0, std::ceil(maxY()) - y0};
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
