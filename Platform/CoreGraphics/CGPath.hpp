#pragma once
// Vector paths: CGPath (read-only) and CGMutablePath (built up element by element). Both are value
// types, copyable and usable on any thread. Arcs, ellipses and rounded corners are stored as cubic
// Bézier segments, so every element is a move, a line, a quadratic or cubic curve, or a close.
//
// Angles are radians measured from the positive x axis towards the positive y axis. In the y-down
// drawing space, increasing angles run clockwise on screen; `clockwise = true` asks for decreasing
// angles, the y-up convention of this kit.

#include "CoreGraphics/CGAffineTransform.hpp"
#include "CoreGraphics/CGGeometry.hpp"

#include <array>
#include <iosfwd>
#include <vector>

enum class CGPathElementType {
    moveToPoint,
    addLineToPoint,
    addQuadCurveToPoint,
    addCurveToPoint,
    closeSubpath
};

// How the inside of a path is decided: non-zero winding, or even-odd crossings.
enum class CGPathFillRule { winding, evenOdd };

struct CGPathElement {
    CGPathElementType type = CGPathElementType::moveToPoint;
    // The used points: one for a move or line; control then end for a quadratic curve; two
    // controls then end for a cubic curve; none for a close.
    std::array<CGPoint, 3> points{};

    bool operator==(const CGPathElement&) const = default;
};

class CGPath {
public:
    CGPath() = default;

    [[nodiscard]] static CGPath
    make(CGRect rect, const CGAffineTransform& transform = CGAffineTransform::identity());
    [[nodiscard]] static CGPath
    makeEllipse(CGRect rect, const CGAffineTransform& transform = CGAffineTransform::identity());
    // Corner sizes are clamped to half the rectangle's width and height.
    [[nodiscard]] static CGPath
    makeRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight,
                    const CGAffineTransform& transform = CGAffineTransform::identity());

    [[nodiscard]] const std::vector<CGPathElement>& elements() const { return elements_; }
    [[nodiscard]] bool isEmpty() const { return elements_.empty(); }
    // The end of the last element; zero for an empty path.
    [[nodiscard]] CGPoint currentPoint() const { return current_; }
    // The box around every point, control points included; zero for an empty path.
    [[nodiscard]] CGRect boundingBox() const;
    // The tight box around the drawn outline (curve extremes, not control points).
    [[nodiscard]] CGRect boundingBoxOfPath() const;
    // True when filling the path with `rule` would cover the point. Open subpaths count as closed.
    [[nodiscard]] bool
    contains(CGPoint point, CGPathFillRule rule = CGPathFillRule::winding,
             const CGAffineTransform& transform = CGAffineTransform::identity()) const;
    // Every point mapped through `transform`.
    [[nodiscard]] CGPath copy(const CGAffineTransform& transform) const;

    bool operator==(const CGPath& other) const { return elements_ == other.elements_; }

protected:
    std::vector<CGPathElement> elements_;
    CGPoint current_;
    CGPoint subpathStart_;
};

class CGMutablePath : public CGPath {
public:
    CGMutablePath() = default;
    explicit CGMutablePath(const CGPath& path) : CGPath(path) {}

    void move(CGPoint to, const CGAffineTransform& transform = CGAffineTransform::identity());
    // Lines and curves start at the current point; on an empty path they begin with a move to
    // their end point. After a close, the current point is the start of the closed subpath.
    void addLine(CGPoint to, const CGAffineTransform& transform = CGAffineTransform::identity());
    // A move to the first point, then lines through the rest.
    void addLines(const std::vector<CGPoint>& between,
                  const CGAffineTransform& transform = CGAffineTransform::identity());
    void addQuadCurve(CGPoint to, CGPoint control,
                      const CGAffineTransform& transform = CGAffineTransform::identity());
    void addCurve(CGPoint to, CGPoint control1, CGPoint control2,
                  const CGAffineTransform& transform = CGAffineTransform::identity());
    // A line from the current point to the arc's start (a move on an empty path), then the arc.
    // A sweep of a full turn or more draws a whole circle.
    void addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                bool clockwise, const CGAffineTransform& transform = CGAffineTransform::identity());
    // A closed subpath around the rectangle, starting at its minimum corner.
    void addRect(CGRect rect, const CGAffineTransform& transform = CGAffineTransform::identity());
    void addRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight,
                        const CGAffineTransform& transform = CGAffineTransform::identity());
    // A closed subpath around the ellipse inscribed in the rectangle, starting at its right.
    void addEllipse(CGRect rect,
                    const CGAffineTransform& transform = CGAffineTransform::identity());
    void addPath(const CGPath& path,
                 const CGAffineTransform& transform = CGAffineTransform::identity());
    void closeSubpath();

private:
    void ensureStarted(CGPoint at);
};

std::ostream& operator<<(std::ostream& out, const CGPath& path);
