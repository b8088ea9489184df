#pragma once
// Small value types shared by views and layout: edge insets, layout priorities and the two layout
// axes. Usable on any thread.

#include "CoreGraphics/CGGeometry.hpp"

#include <iosfwd>

// Distances inward from each edge of a rectangle, in points.
struct UIEdgeInsets {
    CGFloat top = 0;
    CGFloat left = 0;
    CGFloat bottom = 0;
    CGFloat right = 0;

    [[nodiscard]] static UIEdgeInsets zero() { return {}; }
    // The same inset on every edge.
    [[nodiscard]] static UIEdgeInsets all(CGFloat inset) { return {inset, inset, inset, inset}; }

    [[nodiscard]] CGFloat horizontal() const { return left + right; }
    [[nodiscard]] CGFloat vertical() const { return top + bottom; }
    [[nodiscard]] UIEdgeInsets operator+(const UIEdgeInsets& o) const {
        return {top + o.top, left + o.left, bottom + o.bottom, right + o.right};
    }
    bool operator==(const UIEdgeInsets&) const = default;
};

// `rect` made smaller by `insets` (larger for negative insets); a size never goes below zero.
[[nodiscard]] CGRect UIEdgeInsetsInsetRect(const CGRect& rect, const UIEdgeInsets& insets);

std::ostream& operator<<(std::ostream& out, const UIEdgeInsets& insets);

// How strongly a constraint or a content preference holds, 1...1000; 1000 must hold.
using UILayoutPriority = float;

namespace UILayoutPriorityLevel {
inline constexpr UILayoutPriority required = 1000;
inline constexpr UILayoutPriority defaultHigh = 750;
inline constexpr UILayoutPriority defaultLow = 250;
inline constexpr UILayoutPriority fittingSizeLevel = 50;
} // namespace UILayoutPriorityLevel

// The axis a content preference or a stack view runs along.
enum class UILayoutConstraintAxis { horizontal, vertical };

// The value a view's intrinsic size uses along an axis that has no size of its own.
inline constexpr CGFloat UIViewNoIntrinsicMetric = -1;
