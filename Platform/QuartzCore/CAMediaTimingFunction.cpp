/*
 * Solves a cubic timing curve for progress. Both constructors fill the same two control points,
 * which stay fixed in the code here. evaluate first finds the parameter t whose x coordinate
 * matches the elapsed fraction, then reads the y coordinate at that t. The bezier helpers work on
 * one coordinate at a time, so the same function serves the search and the final reading.
 */
#include "QuartzCore/CAMediaTimingFunction.hpp"

#include <algorithm>
#include <cmath>
#include <ostream>

namespace {

// One coordinate of the Bézier from 0 through p1 and p2 to 1, at parameter t.
CGFloat bezier(CGFloat p1, CGFloat p2, CGFloat t) {
    const CGFloat u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// Derivative of bezier with respect to t, which Newton's step divides by. Keep the two in
// agreement if either formula changes.
CGFloat bezierSlope(CGFloat p1, CGFloat p2, CGFloat t) {
    const CGFloat u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

} // namespace

CAMediaTimingFunction::CAMediaTimingFunction(CAMediaTimingFunctionName name) {
    switch (name) {
    case CAMediaTimingFunctionName::linear:
        c1_ = {0, 0}, c2_ = {1, 1};
        break;
    case CAMediaTimingFunctionName::easeIn:
        c1_ = {0.42, 0}, c2_ = {1, 1};
        break;
    case CAMediaTimingFunctionName::easeOut:
        c1_ = {0, 0}, c2_ = {0.58, 1};
        break;
    case CAMediaTimingFunctionName::easeInEaseOut:
        c1_ = {0.42, 0}, c2_ = {0.58, 1};
        break;
    case CAMediaTimingFunctionName::default_:
        c1_ = {0.25, 0.1}, c2_ = {0.25, 1};
        break;
    }
}

// Only x is clamped. A y outside 0..1 is kept, so progress may overshoot or dip below zero between
// the endpoints.
CAMediaTimingFunction::CAMediaTimingFunction(CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y)
    : c1_{std::clamp(c1x, 0.0, 1.0), c1y}, c2_{std::clamp(c2x, 0.0, 1.0), c2y} {}

CGPoint CAMediaTimingFunction::controlPoint(int index) const {
    switch (index) {
    case 1:
        return c1_;
    case 2:
        return c2_;
    case 3:
        return {1, 1};
    default:
        return {0, 0};
    }
}

CGFloat CAMediaTimingFunction::evaluate(CGFloat x) const {
    x = std::clamp(x, 0.0, 1.0);
    if (x == 0 || x == 1) return x;
    // With each control point on the diagonal, x(t) and y(t) are the same polynomial, so progress
    // equals x and no solving is needed.
    if (c1_.x == c1_.y && c2_.x == c2_.y) return x;
    // Newton's method from t = x, which converges for most curves within a few steps.
    CGFloat t = x;
    for (int i = 0; i < 8; ++i) {
        // For easeInEaseOut at x = 0.5, the first guess t = 0.5 gives 0.375 * (0.42 + 0.58) +
        // 0.125 = 0.5, so the error is zero and y is also 0.5.
        const CGFloat error = bezier(c1_.x, c2_.x, t) - x;
        if (std::abs(error) < 1e-12) return bezier(c1_.y, c2_.y, t);
        const CGFloat slope = bezierSlope(c1_.x, c2_.x, t);
        // A nearly flat x(t) would throw the step far away. Control x values of 1 and 0 give slope
        // 0.75 - 1.5 + 0.75 = 0 at t = 0.5.
        if (std::abs(slope) < 1e-9) break;
        t -= error / slope;
        if (t < 0 || t > 1) break;
    }
    // Bisection: x(t) grows monotonically because both control x values lie in 0..1.
    CGFloat low = 0;
    CGFloat high = 1;
    // Restarts from x, since Newton's last t may lie outside the bracket.
    t = x;
    for (int i = 0; i < 100; ++i) {
        const CGFloat value = bezier(c1_.x, c2_.x, t);
        if (std::abs(value - x) < 1e-12) break;
        if (value < x)
            low = t;
        else
            high = t;
        t = (low + high) / 2;
    }
    return bezier(c1_.y, c2_.y, t);
}

std::ostream& operator<<(std::ostream& out, const CAMediaTimingFunction& f) {
    return out << "CAMediaTimingFunction(" << f.controlPoint(1).x << ", " << f.controlPoint(1).y
               << ", " << f.controlPoint(2).x << ", " << f.controlPoint(2).y << ")";
}

bool CAMediaTimingFunction::operator==(const CAMediaTimingFunction& other) const {
    // Narrowing both sides makes 0.42 match 0.42f widened back to CGFloat.
    const auto same = [](CGFloat a, CGFloat b) { return static_cast<float>(a) == static_cast<float>(b); };
    return same(c1_.x, other.c1_.x) && same(c1_.y, other.c1_.y) && same(c2_.x, other.c2_.x) &&
           same(c2_.y, other.c2_.y);
}
