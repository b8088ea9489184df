#pragma once
// A timing curve: a cubic Bézier from (0, 0) to (1, 1) through two control points, mapping an
// animation's elapsed fraction to its progress fraction. Value type, usable on any thread.

#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>

enum class CAMediaTimingFunctionName { linear, easeIn, easeOut, easeInEaseOut, default_ };

class CAMediaTimingFunction {
public:
    // linear (0, 0, 1, 1); easeIn (0.42, 0, 1, 1); easeOut (0, 0, 0.58, 1);
    // easeInEaseOut (0.42, 0, 0.58, 1); default_ (0.25, 0.1, 0.25, 1).
    explicit CAMediaTimingFunction(CAMediaTimingFunctionName name);
    // The x coordinates are clamped to 0..1 so the curve stays a function of time.
    CAMediaTimingFunction(CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y);

    // Index 0 is (0, 0), 1 and 2 the control points, 3 is (1, 1); others give (0, 0).
    [[nodiscard]] CGPoint controlPoint(int index) const;
    // The progress at elapsed fraction `x`, found by solving the curve for x (Newton's method with
    // a bisection fallback). Inputs outside 0..1 are clamped.
    [[nodiscard]] CGFloat evaluate(CGFloat x) const;

    // Equal control points, compared at the single precision the platform keeps them in, so a
    // curve given as 32-bit numbers equals the same curve given exactly.
    bool operator==(const CAMediaTimingFunction& other) const;

private:
    CGPoint c1_;
    CGPoint c2_;
};

std::ostream& operator<<(std::ostream& out, const CAMediaTimingFunction& function);
