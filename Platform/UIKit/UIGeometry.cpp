/*
 * Shrinks rectangles by edge insets and writes insets as text.
 */
#include "UIKit/UIGeometry.hpp"

#include <algorithm>
#include <ostream>

CGRect UIEdgeInsetsInsetRect(const CGRect& rect, const UIEdgeInsets& insets) {
    const CGRect r = rect.standardized();
    // Each side is clamped alone: width 10 with insets 6 and 8 becomes 0, while the origin still
    // moves by the left 6.
    return {r.origin.x + insets.left, r.origin.y + insets.top,
            std::max<CGFloat>(0, r.size.width - insets.horizontal()),
            std::max<CGFloat>(0, r.size.height - insets.vertical())};
}

std::ostream& operator<<(std::ostream& out, const UIEdgeInsets& insets) {
    return out << "{top " << insets.top << ", left " << insets.left << ", bottom " << insets.bottom
               << ", right " << insets.right << '}';
}
