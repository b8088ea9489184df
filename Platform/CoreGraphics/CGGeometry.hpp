#pragma once
// Plane geometry in points: CGFloat, CGPoint, CGSize and CGRect. Value types, usable on any thread.
// Rectangles keep the origin at their minimum corner; a negative size is normalised by the
// functions that read edges.

#include <iosfwd>

using CGFloat = double;

struct CGAffineTransform;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    [[nodiscard]] static CGPoint zero() { return {}; }
    // The point mapped through `transform`.
    [[nodiscard]] CGPoint applying(const CGAffineTransform& transform) const;

    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

    [[nodiscard]] static CGSize zero() { return {}; }
    // The size mapped through the linear part of `transform` (no translation); may be negative.
    [[nodiscard]] CGSize applying(const CGAffineTransform& transform) const;

    bool operator==(const CGSize&) const = default;
};

struct CGRect {
    CGPoint origin;
    CGSize size;

    CGRect() = default;
    CGRect(CGPoint origin, CGSize size) : origin(origin), size(size) {}
    CGRect(CGFloat x, CGFloat y, CGFloat width, CGFloat height)
        : origin{x, y}, size{width, height} {}

    [[nodiscard]] static CGRect zero() { return {}; }

    [[nodiscard]] CGFloat width() const;
    [[nodiscard]] CGFloat height() const;
    [[nodiscard]] CGFloat minX() const;
    [[nodiscard]] CGFloat minY() const;
    [[nodiscard]] CGFloat maxX() const;
    [[nodiscard]] CGFloat maxY() const;
    [[nodiscard]] CGFloat midX() const { return (minX() + maxX()) / 2; }
    [[nodiscard]] CGFloat midY() const { return (minY() + maxY()) / 2; }
    // No area (zero or negative width or height).
    [[nodiscard]] bool isEmpty() const;
    // The overlap of the two rectangles; an empty zero rectangle when they do not overlap.
    [[nodiscard]] CGRect intersection(const CGRect& other) const;
    // True when the two overlap along both axes (each one's minimum edge lies before the other's
    // maximum edge); rectangles that only touch do not.
    [[nodiscard]] bool intersects(const CGRect& other) const {
        return minX() < other.maxX() && other.minX() < maxX() && minY() < other.maxY() &&
               other.minY() < maxY();
    }
    // The smallest rectangle with whole-number edges that contains this one.
    [[nodiscard]] CGRect integral() const;
    // The same rectangle with its origin at the minimum corner and a non-negative size.
    [[nodiscard]] CGRect standardized() const;
    // True when the point lies inside: minimum edges included, maximum edges excluded.
    [[nodiscard]] bool contains(CGPoint point) const;
    // Smaller by dx on the left and right and dy on the top and bottom (larger when negative);
    // an empty zero rectangle when nothing is left.
    [[nodiscard]] CGRect insetBy(CGFloat dx, CGFloat dy) const;
    [[nodiscard]] CGRect offsetBy(CGFloat dx, CGFloat dy) const;
    // The smallest rectangle that contains both; an empty rectangle does not count.
    [[nodiscard]] CGRect unionWith(const CGRect& other) const;
    // The bounding box of the four corners mapped through `transform`.
    [[nodiscard]] CGRect applying(const CGAffineTransform& transform) const;

    bool operator==(const CGRect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CGPoint& point);
std::ostream& operator<<(std::ostream& out, const CGSize& size);
std::ostream& operator<<(std::ostream& out, const CGRect& rect);
