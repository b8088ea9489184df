/*
 * Builds paths as a flat list of elements and answers bounds and hit-test questions about them.
 * The adding methods apply the caller's transform before storing, so stored points, current point
 * and subpath start all share one final space. Rectangles, arcs and ellipses are reduced to moves,
 * lines, cubics and closes by calling the simpler methods. The tight bounds and the hit test read
 * the list back through one walker, which turns lines and quadratics into cubics and closes open
 * subpaths, so both see the same outline. A non-empty list starts with a move, because lines and
 * curves insert one when needed.
 */
#include "CoreGraphics/CGPath.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

namespace {

constexpr CGFloat twoPi = 2 * std::numbers::pi;
// Line segments per curve when a curve is flattened for hit testing.
constexpr int flatteningSteps = 32;

// Bernstein form of the cubic. At t = 1 the first three weights are exactly 0 and the last is 1,
// so the result is exactly p3 and flattened pieces meet the next segment without a gap.
CGPoint cubicAt(CGPoint p0, CGPoint p1, CGPoint p2, CGPoint p3, CGFloat t) {
    const CGFloat u = 1 - t;
    const CGFloat w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * p1.x + w2 * p2.x + w3 * p3.x,
            w0 * p0.y + w1 * p1.y + w2 * p2.y + w3 * p3.y};
}

// The parameters in (0, 1) where one coordinate of the cubic has a turning point.
std::vector<CGFloat> cubicExtrema(CGFloat p0, CGFloat p1, CGFloat p2, CGFloat p3) {
    // Derivative / 3 = a t^2 + b t + c.
    const CGFloat a = -p0 + 3 * p1 - 3 * p2 + p3;
    const CGFloat b = 2 * (p0 - 2 * p1 + p2);
    const CGFloat c = p1 - p0;
    std::vector<CGFloat> roots;
    // With a near zero the derivative is linear and the quadratic formula would divide by almost
    // nothing. For 0, 1, 1, 0: a = 0, b = -2, c = 1, so the one turning point is at t = 0.5. If b
    // vanishes too, the slope is constant and there is nothing to find.
    if (std::abs(a) < 1e-12) {
        if (std::abs(b) > 1e-12) roots.push_back(-c / b);
    } else {
        const CGFloat discriminant = b * b - 4 * a * c;
        if (discriminant >= 0) {
            const CGFloat root = std::sqrt(discriminant);
            roots.push_back((-b + root) / (2 * a));
            roots.push_back((-b - root) / (2 * a));
        }
    }
    // End points are left out because the caller adds them itself. Written as a negated range test
    // so that a NaN root is dropped as well.
    std::erase_if(roots, [](CGFloat t) { return !(t > 0 && t < 1); });
    return roots;
}

// The quadratic curve as the equal cubic.
std::array<CGPoint, 2> quadControls(CGPoint from, CGPoint control, CGPoint to) {
    // Each cubic control lies two thirds of the way from its end point to the quadratic control.
    // In one coordinate, from 0 with control 3 to 6 gives controls 2 and 4.
    return {
        CGPoint{from.x + 2.0 / 3 * (control.x - from.x), from.y + 2.0 / 3 * (control.y - from.y)},
        CGPoint{to.x + 2.0 / 3 * (control.x - to.x), to.y + 2.0 / 3 * (control.y - to.y)}};
}

// Grows a box around the points it is given. The flag, not the zeros, marks the empty state;
// otherwise the origin would be pulled into every box. A single point gives a box of zero size at
// that point.
class Bounds {
public:
    void add(CGPoint p) {
        if (empty_) {
            x0_ = x1_ = p.x;
            y0_ = y1_ = p.y;
            empty_ = false;
            return;
        }
        x0_ = std::min(x0_, p.x);
        x1_ = std::max(x1_, p.x);
        y0_ = std::min(y0_, p.y);
        y1_ = std::max(y1_, p.y);
    }
    [[nodiscard]] CGRect rect() const {
        if (empty_) return {};
        return {x0_, y0_, x1_ - x0_, y1_ - y0_};
    }

private:
    bool empty_ = true;
    CGFloat x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;
};

// Calls visit(start, c1, c2, end) for each segment, lines as cubics with their own end points as
// controls, and closes every subpath back to its start.
template <typename Visit>
void forEachSegment(const std::vector<CGPathElement>& elements, Visit visit) {
    CGPoint current, start;
    bool open = false;
    // Emits the closing line only when something was drawn and the pen is away from the start, so
    // a lone move or an already closed outline adds no segment. Setting current to start lets a
    // line that follows a close without a move begin at the closed subpath's start, as
    // CGMutablePath::closeSubpath also arranges.
    auto closeBack = [&] {
        if (open && current != start) visit(current, current, start, start);
        current = start;
        open = false;
    };
    for (const auto& e : elements) {
        switch (e.type) {
        case CGPathElementType::moveToPoint:
            closeBack();
            current = start = e.points[0];
            break;
        case CGPathElementType::addLineToPoint:
            visit(current, current, e.points[0], e.points[0]);
            current = e.points[0];
            open = true;
            break;
        case CGPathElementType::addQuadCurveToPoint: {
            const auto controls = quadControls(current, e.points[0], e.points[1]);
            visit(current, controls[0], controls[1], e.points[1]);
            current = e.points[1];
            open = true;
            break;
        }
        case CGPathElementType::addCurveToPoint:
            visit(current, e.points[0], e.points[1], e.points[2]);
            current = e.points[2];
            open = true;
            break;
        case CGPathElementType::closeSubpath:
            closeBack();
            break;
        }
    }
    // The last subpath has no later move to close it, so it is closed here.
    closeBack();
}

// Exact comparison works because forEachSegment passes a line's end points unchanged as its
// controls. A real curve with such controls is straight too, so treating it as a line loses
// nothing.
bool isLine(CGPoint p0, CGPoint c1, CGPoint c2, CGPoint p3) {
    return c1 == p0 && c2 == p3;
}

// How many entries of a CGPathElement's points are in use. The rest hold default values and must
// not reach the bounds or the printed output.
int pointCount(CGPathElementType type) {
    switch (type) {
    case CGPathElementType::moveToPoint:
    case CGPathElementType::addLineToPoint:
        return 1;
    case CGPathElementType::addQuadCurveToPoint:
        return 2;
    case CGPathElementType::addCurveToPoint:
        return 3;
    case CGPathElementType::closeSubpath:
        return 0;
    }
    return 0;
}

} // namespace

CGPath CGPath::make(CGRect rect, const CGAffineTransform& transform) {
    CGMutablePath path;
    path.addRect(rect, transform);
    // Returning a CGPath keeps just the base part. CGMutablePath adds no data members, so nothing
    // is lost.
    return path;
}

CGPath CGPath::makeEllipse(CGRect rect, const CGAffineTransform& transform) {
    CGMutablePath path;
    path.addEllipse(rect, transform);
    return path;
}

CGPath CGPath::makeRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight,
                               const CGAffineTransform& transform) {
    CGMutablePath path;
    path.addRoundedRect(rect, cornerWidth, cornerHeight, transform);
    return path;
}

CGRect CGPath::boundingBox() const {
    Bounds bounds;
    for (const auto& e : elements_) {
        for (int i = 0; i < pointCount(e.type); ++i)
            bounds.add(e.points[static_cast<std::size_t>(i)]);
    }
    return bounds.rect();
}

CGRect CGPath::boundingBoxOfPath() const {
    Bounds bounds;
    // Moves are added separately since the walker emits no segment for a move with nothing drawn
    // after it; such a point still counts towards the box.
    for (const auto& e : elements_) {
        if (e.type == CGPathElementType::moveToPoint) bounds.add(e.points[0]);
    }
    forEachSegment(elements_, [&](CGPoint p0, CGPoint c1, CGPoint c2, CGPoint p3) {
        bounds.add(p0);
        bounds.add(p3);
        if (isLine(p0, c1, c2, p3)) return;
        // A curve can reach beyond its end points only where x or y turns, so those points
        // complete the box. The whole point is added although one coordinate turned; it lies on
        // the curve, so it cannot make the box too large.
        for (const CGFloat t : cubicExtrema(p0.x, c1.x, c2.x, p3.x))
            bounds.add(cubicAt(p0, c1, c2, p3, t));
        for (const CGFloat t : cubicExtrema(p0.y, c1.y, c2.y, p3.y))
            bounds.add(cubicAt(p0, c1, c2, p3, t));
    });
    return bounds.rect();
}

bool CGPath::contains(CGPoint point, CGPathFillRule rule,
                      const CGAffineTransform& transform) const {
    // The point is taken back into the path's space with the inverse, which costs one mapping
    // instead of transforming every element.
    const CGPoint p = transform.isIdentity() ? point : point.applying(transform.inverted());
    int winding = 0;
    auto edge = [&](CGPoint a, CGPoint b) {
        // Half-open in y, so a vertex shared by two edges is counted once.
        if ((a.y <= p.y) == (b.y <= p.y)) return;
        // Where the edge crosses the horizontal line through p. The test above has skipped
        // horizontal edges, so the divisor is not zero. Crossings to the right of p count +1 for
        // rising y and -1 for falling y. For the square (0,0) to (10,10) and p = (5,5), the right
        // side crosses at x = 10 and counts 1, the left side at x = 0 is ignored, and the winding
        // is 1.
        const CGFloat x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x > p.x) winding += b.y > a.y ? 1 : -1;
    };
    forEachSegment(elements_, [&](CGPoint p0, CGPoint c1, CGPoint c2, CGPoint p3) {
        if (isLine(p0, c1, c2, p3)) {
            edge(p0, p3);
            return;
        }
        CGPoint previous = p0;
        for (int i = 1; i <= flatteningSteps; ++i) {
            const CGPoint next = cubicAt(p0, c1, c2, p3, static_cast<CGFloat>(i) / flatteningSteps);
            edge(previous, next);
            previous = next;
        }
    });
    // Each crossing changes the sum by one either way, so its parity is that of the number of
    // crossings. The remainder may be -1 for a negative sum, hence the comparison with 0 rather
    // than 1.
    return rule == CGPathFillRule::winding ? winding != 0 : (winding % 2) != 0;
}

CGPath CGPath::copy(const CGAffineTransform& transform) const {
    CGMutablePath path;
    path.addPath(*this, transform);
    return path;
}

// Takes a point that is already transformed; move is called with its default identity so that the
// transform is not applied twice.
void CGMutablePath::ensureStarted(CGPoint at) {
    if (elements_.empty()) move(at);
}

void CGMutablePath::move(CGPoint to, const CGAffineTransform& transform) {
    const CGPoint p = to.applying(transform);
    elements_.push_back({CGPathElementType::moveToPoint, {p}});
    current_ = subpathStart_ = p;
}

void CGMutablePath::addLine(CGPoint to, const CGAffineTransform& transform) {
    const CGPoint p = to.applying(transform);
    ensureStarted(p);
    elements_.push_back({CGPathElementType::addLineToPoint, {p}});
    current_ = p;
}

void CGMutablePath::addLines(const std::vector<CGPoint>& between,
                             const CGAffineTransform& transform) {
    // An empty list leaves the path as it was, and a single point adds just a move.
    for (std::size_t i = 0; i < between.size(); ++i) {
        if (i == 0) {
            move(between[i], transform);
            continue;
        }
        addLine(between[i], transform);
    }
}

void CGMutablePath::addQuadCurve(CGPoint to, CGPoint control, const CGAffineTransform& transform) {
    const CGPoint p = to.applying(transform);
    ensureStarted(p);
    elements_.push_back({CGPathElementType::addQuadCurveToPoint, {control.applying(transform), p}});
    current_ = p;
}

void CGMutablePath::addCurve(CGPoint to, CGPoint control1, CGPoint control2,
                             const CGAffineTransform& transform) {
    const CGPoint p = to.applying(transform);
    ensureStarted(p);
    elements_.push_back({CGPathElementType::addCurveToPoint,
                         {control1.applying(transform), control2.applying(transform), p}});
    current_ = p;
}

void CGMutablePath::addArc(CGPoint center, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                           bool clockwise, const CGAffineTransform& transform) {
    // Bring the sweep to the requested direction. From 0 to -π/2 counter to `clockwise` becomes
    // 3π/2; from 0 to π/2 with `clockwise` becomes -3π/2. A sweep already in the right direction
    // is only limited to one full turn.
    CGFloat sweep = endAngle - startAngle;
    if (!std::isfinite(sweep) || !std::isfinite(startAngle) || !std::isfinite(radius)) return;
    if (!clockwise && sweep < 0) sweep = std::fmod(sweep, twoPi) + twoPi;
    if (clockwise && sweep > 0) sweep = std::fmod(sweep, twoPi) - twoPi;
    if (sweep > twoPi) sweep = twoPi;
    if (sweep < -twoPi) sweep = -twoPi;
    const auto at = [&](CGFloat angle) {
        return CGPoint{center.x + radius * std::cos(angle), center.y + radius * std::sin(angle)};
    };
    // Compared with current_, which is stored transformed, so the start must be transformed first.
    // It is then passed on without a transform.
    const CGPoint start = at(startAngle).applying(transform);
    if (elements_.empty()) {
        move(start);
    } else if (std::hypot(start.x - current_.x, start.y - current_.y) > 1e-9) {
        addLine(start);
    }
    // Segments of at most a quarter turn keep the cubic within a hair of the circle.
    const int segments =
        std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / (twoPi / 4) - 1e-9)));
    const CGFloat step = sweep / segments;
    // Length of the control arms for a unit circle; about 0.5523 for a quarter turn. It takes the
    // sign of step, so the arms point the other way for a clockwise arc.
    const CGFloat k = 4.0 / 3 * std::tan(step / 4);
    CGFloat angle = startAngle;
    for (int i = 0; i < segments; ++i) {
        const CGFloat next = angle + step;
        const CGPoint p0 = at(angle), p3 = at(next);
        const CGPoint c1{p0.x - k * radius * std::sin(angle), p0.y + k * radius * std::cos(angle)};
        const CGPoint c2{p3.x + k * radius * std::sin(next), p3.y - k * radius * std::cos(next)};
        addCurve(p3, c1, c2, transform);
        angle = next;
    }
}

void CGMutablePath::addRect(CGRect rect, const CGAffineTransform& transform) {
    const CGRect r = rect.standardized();
    move({r.minX(), r.minY()}, transform);
    addLine({r.maxX(), r.minY()}, transform);
    addLine({r.maxX(), r.maxY()}, transform);
    addLine({r.minX(), r.maxY()}, transform);
    // The close supplies the fourth side, back to the minimum corner.
    closeSubpath();
}

void CGMutablePath::addRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight,
                                   const CGAffineTransform& transform) {
    const CGRect r = rect.standardized();
    // Limiting each radius to half its side keeps opposite corners from overlapping. A 100 by 20
    // rectangle with corners of 30 by 30 gets rx = 30 and ry = 10.
    const CGFloat rx = std::clamp(cornerWidth, 0.0, r.width() / 2);
    const CGFloat ry = std::clamp(cornerHeight, 0.0, r.height() / 2);
    if (rx == 0 || ry == 0) {
        addRect(r, transform);
        return;
    }
    // The ellipse quarters are unit-circle arcs scaled into each corner.
    const auto corner = [&](CGFloat cx, CGFloat cy, CGFloat from) {
        // The order matters: scale the unit circle, move it to the corner's centre, then apply the
        // caller's transform. Scaling after the translation would move the centre as well.
        const CGAffineTransform local = CGAffineTransform::scale(rx, ry)
                                            .concatenating(CGAffineTransform::translation(cx, cy))
                                            .concatenating(transform);
        addArc({0, 0}, 1, from, from + twoPi / 4, false, local);
    };
    // Each side ends exactly where the next quarter begins, and the angles advance by a quarter
    // turn from -π/2. The last quarter ends at the starting point of this move.
    move({r.minX() + rx, r.minY()}, transform);
    addLine({r.maxX() - rx, r.minY()}, transform);
    corner(r.maxX() - rx, r.minY() + ry, -twoPi / 4);
    addLine({r.maxX(), r.maxY() - ry}, transform);
    corner(r.maxX() - rx, r.maxY() - ry, 0);
    addLine({r.minX() + rx, r.maxY()}, transform);
    corner(r.minX() + rx, r.maxY() - ry, twoPi / 4);
    addLine({r.minX(), r.minY() + ry}, transform);
    corner(r.minX() + rx, r.minY() + ry, twoPi / 2);
    closeSubpath();
}

void CGMutablePath::addEllipse(CGRect rect, const CGAffineTransform& transform) {
    const CGRect r = rect.standardized();
    const CGAffineTransform local =
        CGAffineTransform::scale(r.width() / 2, r.height() / 2)
            .concatenating(CGAffineTransform::translation(r.midX(), r.midY()))
            .concatenating(transform);
    // Angle 0 maps to the middle of the right side. makeEllipse, starting from an empty path, thus
    // gets a move, four curves and a close.
    addArc({0, 0}, 1, 0, twoPi, false, local);
    closeSubpath();
}

void CGMutablePath::addPath(const CGPath& path, const CGAffineTransform& transform) {
    for (const auto& e : path.elements()) {
        switch (e.type) {
        case CGPathElementType::moveToPoint:
            move(e.points[0], transform);
            break;
        case CGPathElementType::addLineToPoint:
            addLine(e.points[0], transform);
            break;
        case CGPathElementType::addQuadCurveToPoint:
            // Elements store controls before the end point, while the adding methods take the end
            // point first, so the indices are swapped here and for the cubic below.
            addQuadCurve(e.points[1], e.points[0], transform);
            break;
        case CGPathElementType::addCurveToPoint:
            addCurve(e.points[2], e.points[0], e.points[1], transform);
            break;
        case CGPathElementType::closeSubpath:
            closeSubpath();
            break;
        }
    }
}

void CGMutablePath::closeSubpath() {
    // Closing twice in a row or closing an empty path adds nothing.
    if (elements_.empty() || elements_.back().type == CGPathElementType::closeSubpath) return;
    elements_.push_back({CGPathElementType::closeSubpath, {}});
    current_ = subpathStart_;
}

std::ostream& operator<<(std::ostream& out, const CGPath& path) {
    // Indexed by the enum's value, so the order must match CGPathElementType.
    constexpr const char* names[] = {"move", "line", "quad", "curve", "close"};
    out << "CGPath{";
    for (const auto& e : path.elements()) {
        out << " " << names[static_cast<int>(e.type)];
        for (int i = 0; i < pointCount(e.type); ++i)
            out << " " << e.points[static_cast<std::size_t>(i)];
    }
    return out << " }";
}
