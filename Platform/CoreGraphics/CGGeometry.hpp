#pragma once
// Plane geometry in points: CGFloat, CGPoint, CGSize and CGRect. Value types, usable on any thread.
// Rectangles keep the origin at their minimum corner; a negative size is normalised by the
// functions that read edges.

#include <iosfwd>

using CGFloat = double;

struct CGPoint {
    CGFloat x = 0;
    CGFloat y = 0;

    bool operator==(const CGPoint&) const = default;
};

struct CGSize {
    CGFloat width = 0;
    CGFloat height = 0;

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
    // The smallest rectangle with whole-number edges that contains this one.
    [[nodiscard]] CGRect integral() const;

    bool operator==(const CGRect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const CGPoint& point);
std::ostream& operator<<(std::ostream& out, const CGSize& size);
std::ostream& operator<<(std::ostream& out, const CGRect& rect);
